#include "framework/operations/StandardOperations.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/stream/MultiSinkPin.h"
#include "framework/stdtypes/NumericConverters.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// Sends upstream to the test sources' record.
struct Upstream : platform::TObject {
    TOWNotifyResult Submit(IOWStream *Handler, const platform::TGUID *ID, const OperationRef &op,
                           TOWNotifyState State) {
        if (auto *source = dynamic_cast<TTestSourcePin *>(Handler))
            source->upstream.push_back({op->Instance()->OperationID(), State, *ID});
        return 0;
    }
};

class TTestMultiSinkPin : public TOWMultiSinkPin {
public:
    TTestMultiSinkPin(platform::TComponent *owner, Upstream *up) : TOWMultiSinkPin(owner) {
        for (const platform::TGUID &id : {kIntStream, kTextStream})
            AddPinStreamType(id, TOWSubmit(up, &Upstream::Submit));
    }
    bool SupportsStreamType(const platform::TGUID &ID) override {
        return ID == kIntStream || ID == kTextStream;
    }
};

Upstream gUpstream;

/// A component with one published multi-source input.
class TTestMixer : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TTestMixer(platform::TComponent *AOwner)
        : platform::TComponent(AOwner),
          FInputs(platform::Create<TTestMultiSinkPin>(this, &gUpstream)) {}
    void BeforeDestruction() override {
        platform::FreeAndNil(FInputs);
        platform::TComponent::BeforeDestruction();
    }
    TTestMultiSinkPin *Inputs() const { return FInputs; }
    TTestMultiSinkPin *FInputs;
};

PLATFORM_DESCRIBE(TTestMixer, .Property("Inputs", &TTestMixer::Inputs))

using Owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>;

Owner MakeForm() {
    platform::RegisterClass(TTestPinComponent::StaticClass());
    platform::RegisterClass(TTestMixer::StaticClass());
    Owner form(platform::Create<platform::TComponent>(nullptr), platform::Free);
    form->SetName("Form1");
    return form;
}

} // namespace

TEST(MultiSinkPin, TakesSeveralSourcesAndSendsUpstreamToAll) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    auto *multi = platform::Create<TTestMultiSinkPin>(owner.get(), &gUpstream);
    TTestSourcePin *sources[3];
    for (auto &s : sources) {
        s = platform::Create<TTestSourcePin>(owner.get());
        ASSERT_TRUE(multi->Connect(s));
    }
    EXPECT_TRUE(multi->Connect(sources[1])) << "the same source twice";
    EXPECT_TRUE(sources[2]->Connect(multi)) << "and from the source side";
    EXPECT_EQ(multi->GetSourceCount(), 3);
    EXPECT_EQ(multi->GetPinType(), ptMultiSink);

    multi->Notify(platform::MakeRef<TOWPumpRequestOperation>());
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(sources[i]->upstream.size(), 1u);
        EXPECT_EQ(sources[i]->upstream[0].state, i == 2 ? nsLastIteration : 0);
    }

    multi->DisconnectFrom(sources[0]);
    EXPECT_EQ(multi->GetSourceCount(), 2);
    EXPECT_FALSE(sources[0]->IsConnectedTo(multi));
    EXPECT_TRUE(sources[1]->IsConnectedTo(multi));

    platform::Free(sources[1]);
    EXPECT_EQ(multi->GetSourceCount(), 1) << "a destroyed source leaves";
    platform::Free(multi);
    EXPECT_FALSE(sources[2]->IsConnected());
    platform::Free(sources[0]);
    platform::Free(sources[2]);
}

// The mixer stores its sources by path, like a source its sinks; loaded in either order, the
// form ends with the same links and no placeholder.
TEST(MultiSinkPin, StoredSourcesReadBackInEitherOrder) {
    std::string text;
    {
        Owner form = MakeForm();
        platform::LoadForm(*form, "object Form1: TComponent\n"
                                  "  object mix1: TTestMixer\n  end\n"
                                  "  object sg1: TTestPinComponent\n  end\n"
                                  "  object sg2: TTestPinComponent\n  end\n"
                                  "end\n");
        auto *mix = dynamic_cast<TTestMixer *>(form->FindComponent("mix1"));
        for (const char *name : {"sg1", "sg2"})
            ASSERT_TRUE(mix->Inputs()->Connect(
                dynamic_cast<TTestPinComponent *>(form->FindComponent(name))->OutputPin()));
        text = platform::TWriter(form.get()).WriteRootComponent();
    }
    EXPECT_NE(
        text.find("Inputs.SourcePin = (\n      Form1.sg1.OutputPin\n      Form1.sg2.OutputPin)"),
        std::string::npos)
        << text;
    const std::string mixer = text.substr(text.find("  object mix1"),
                                          text.find("  object sg1") - text.find("  object mix1"));
    std::string sourcesFirst = text;
    sourcesFirst.erase(sourcesFirst.find(mixer), mixer.size());
    sourcesFirst.insert(sourcesFirst.rfind("end"), mixer);
    for (const std::string &form_text : {text, sourcesFirst}) {
        Owner form = MakeForm();
        platform::LoadForm(*form, form_text);
        auto *mix = dynamic_cast<TTestMixer *>(form->FindComponent("mix1"));
        ASSERT_EQ(mix->Inputs()->GetSourceCount(), 2) << form_text;
        for (const char *name : {"sg1", "sg2"})
            EXPECT_TRUE(dynamic_cast<TTestPinComponent *>(form->FindComponent(name))
                            ->OutputPin()
                            ->IsConnectedTo(mix->Inputs()))
                << name;
        EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
    }
}

TEST(MultiSinkPin, LinkNamesShowOneTypeOrMultiple) {
    Owner owner = MakeForm();
    auto *multi = platform::Create<TTestMultiSinkPin>(owner.get(), &gUpstream);
    auto *ints = platform::Create<TTestSourcePin>(owner.get(), 0, std::vector{kIntStream});
    auto *texts = platform::Create<TTestSourcePin>(owner.get(), 0, std::vector{kTextStream});
    EXPECT_EQ(multi->GetUpStreamLinkName(), "");
    ASSERT_TRUE(multi->Connect(ints));
    const std::string one = multi->GetUpStreamLinkName();
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(multi->GetDownStreamLinkName(), one);
    ASSERT_TRUE(multi->Connect(texts));
    EXPECT_EQ(multi->GetUpStreamLinkName(), "Multiple...");
    EXPECT_EQ(multi->GetDownStreamLinkName(), "Multiple...");
    platform::Free(multi);
    platform::Free(ints);
    platform::Free(texts);
}

// An integer output linked to an input of reals is served by a converter: one source entry,
// values arrive converted, and the converter goes with the link from either end.
TEST(MultiSinkPin, ALinkThroughAConverterIsOneSource) {
    struct TIntSource : TOWSourcePin {
        explicit TIntSource(platform::TComponent *owner) : TOWSourcePin(owner, 0) {
            AddPinStreamType(kIntegerStreamID, TOWSubmit(this, &TIntSource::Submit));
        }
        bool SupportsStreamType(const platform::TGUID &ID) override {
            return ID == kIntegerStreamID;
        }
        TOWNotifyResult Submit(IOWStream *Handler, const platform::TGUID *ID,
                               const OperationRef &Operation, TOWNotifyState State) {
            if (auto *data = StreamAs<IOWDataStream>(Handler))
                data->DispatchData(ID, Operation, State);
            return 0;
        }
    };
    struct TRealMulti : TOWMultiSinkPin, IOWRealStream {
        using TOWMultiSinkPin::TOWMultiSinkPin;
        TOWNotifyResult DispatchData(const platform::TGUID *, const OperationRef &op,
                                     TOWNotifyState) override {
            if (const auto *real = OperationAs<TOWSuppliedRealOperation>(op))
                last = real->Value;
            return 0;
        }
        double last = 0;
    };
    Owner owner = MakeForm();
    auto *multi = platform::Create<TRealMulti>(owner.get());
    auto *source = platform::Create<TIntSource>(owner.get());
    const int pinsBefore = RegisteredPinCount();
    for (bool unlinkFromSource : {true, false}) {
        ASSERT_TRUE(multi->Connect(source));
        EXPECT_EQ(multi->GetSourceCount(), 1);
        EXPECT_EQ(multi->GetSource(0), source);
        EXPECT_EQ(multi->ConverterCount(), 1);
        EXPECT_TRUE(multi->IsConnectedByConverterTo(source));
        EXPECT_TRUE(multi->Connect(source)) << "linked already";
        EXPECT_EQ(multi->GetSourceCount(), 1);
        source->Notify(platform::MakeRef<TOWSuppliedIntegerOperation>(-4));
        EXPECT_EQ(multi->last, -4.0);
        if (unlinkFromSource)
            source->DisconnectFrom(multi);
        else
            multi->DisconnectFrom(source);
        EXPECT_EQ(multi->GetSourceCount(), 0) << unlinkFromSource;
        EXPECT_EQ(multi->ConverterCount(), 0) << unlinkFromSource;
        EXPECT_EQ(source->ConverterCount(), 0) << unlinkFromSource;
        EXPECT_EQ(RegisteredPinCount(), pinsBefore) << "the converter went with its pins";
    }
    platform::Free(source);
    platform::Free(multi);
}

TEST(MultiSinkPin, AssignLinksToEverySourceOfAnotherInput) {
    Owner owner = MakeForm();
    auto *from = platform::Create<TTestMultiSinkPin>(owner.get(), &gUpstream);
    auto *to = platform::Create<TTestMultiSinkPin>(owner.get(), &gUpstream);
    auto *a = platform::Create<TTestSourcePin>(owner.get());
    auto *b = platform::Create<TTestSourcePin>(owner.get());
    ASSERT_TRUE(from->Connect(a) && from->Connect(b) && to->Connect(b));
    to->Assign(from);
    ASSERT_EQ(to->GetSourceCount(), 2) << "b once";
    EXPECT_EQ(to->GetSource(0), b);
    EXPECT_EQ(to->GetSource(1), a);
    EXPECT_EQ(from->GetSourceCount(), 2) << "the other input keeps its links";
    for (auto *p : std::initializer_list<platform::TObject *>{from, to, a, b})
        platform::Free(p);
}

// At design time a source whose form goes stays named through a placeholder until that form
// is loaded again.
TEST(MultiSinkPin, ASourceWhoseFormGoesAtDesignTimeLeavesAPlaceholder) {
    Owner form = MakeForm();
    Owner other(platform::Create<platform::TComponent>(nullptr), platform::Free);
    other->SetName("Form2");
    auto *mixer = platform::Create<TTestMixer>(form.get());
    auto *stays = platform::Create<TTestPinComponent>(form.get());
    auto *gone = platform::Create<TTestPinComponent>(other.get());
    mixer->SetName("mixer");
    stays->SetName("stays");
    gone->SetName("gone");
    for (platform::TComponent *c :
         std::initializer_list<platform::TComponent *>{mixer, gone, stays, form.get(), other.get()})
        c->SetDesigning(true);
    ASSERT_TRUE(mixer->Inputs()->Connect(gone->OutputPin()));
    ASSERT_TRUE(mixer->Inputs()->Connect(stays->OutputPin()));
    other.reset();
    ASSERT_EQ(mixer->Inputs()->GetSourceCount(), 2);
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 1);
    EXPECT_EQ(mixer->Inputs()->GetSource(0), stays->OutputPin());
    EXPECT_EQ(mixer->Inputs()->GetSource(1)->GetFullName(true).rfind("Form2.gone.", 0), 0u)
        << "named after the pin that went";

    platform::Free(mixer);
    EXPECT_FALSE(stays->OutputPin()->IsConnected());
    TOWUnloadedPin::FreePlaceholders();
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
}

#include "framework/pins/links/UnloadedPin.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

const char *kSinkPart = R"(  object out1: TTestPinComponent
    InputPin.Form = Form1
    InputPin.SourcePin = Form1.sg1.OutputPin
  end
)";
const char *kSourcePart = R"(  object sg1: TTestPinComponent
    OutputPin.Form = Form1
    OutputPin.SinkPins = (Form1.out1.InputPin)
  end
)";

struct LoadedForm {
    explicit LoadedForm(const std::string &children, bool designing = false,
                        const std::string &name = "Form1") {
        platform::RegisterClass(TTestPinComponent::StaticClass());
        form->SetName(name);
        form->SetDesigning(designing);
        platform::LoadForm(*form, "object " + name + ": TComponent\n" + children + "end\n");
    }
    TTestPinComponent *Child(const char *name) {
        return dynamic_cast<TTestPinComponent *>(form->FindComponent(name));
    }
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
};

} // namespace

// Each end stores the other by path; whichever loads first meets a placeholder, which the
// other end takes over: the form ends with exactly one link and no placeholder, at run time
// and while designed (when a sink read first links to the placeholder itself).
TEST(StoredLinks, TwoComponentFormLoadsInEitherOrder) {
    for (bool designing : {false, true})
        for (bool sinkFirst : {true, false}) {
            SCOPED_TRACE(designing ? "designing" : "running");
            LoadedForm f(sinkFirst ? std::string(kSinkPart) + kSourcePart
                                   : std::string(kSourcePart) + kSinkPart,
                         designing);
            TTestPinComponent *sg1 = f.Child("sg1");
            TTestPinComponent *out1 = f.Child("out1");
            ASSERT_TRUE(sg1 && out1);
            EXPECT_EQ(sg1->OutputPin()->GetSinkCount(), 1) << sinkFirst;
            EXPECT_EQ(sg1->OutputPin()->GetSink(0), out1->InputPin()) << sinkFirst;
            EXPECT_EQ(out1->InputPin()->GetSourcePin(), sg1->OutputPin()) << sinkFirst;
            EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0) << sinkFirst;
        }
}

// A second instance of a form carries the same name: its stored paths name its own pins,
// never those of the instance loaded before it.
TEST(StoredLinks, TwoInstancesOfOneFormLinkWithinThemselves) {
    for (bool sinkFirst : {true, false}) {
        const std::string parts =
            sinkFirst ? std::string(kSinkPart) + kSourcePart : std::string(kSourcePart) + kSinkPart;
        LoadedForm first(parts), second(parts);
        for (LoadedForm *f : {&first, &second}) {
            TTestPinComponent *sg1 = f->Child("sg1");
            TTestPinComponent *out1 = f->Child("out1");
            ASSERT_TRUE(sg1 && out1);
            EXPECT_EQ(sg1->OutputPin()->GetSinkCount(), 1) << sinkFirst;
            EXPECT_EQ(sg1->OutputPin()->GetSink(0), out1->InputPin()) << sinkFirst;
            EXPECT_EQ(out1->InputPin()->GetSourcePin(), sg1->OutputPin()) << sinkFirst;
        }
        EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0) << sinkFirst;
    }
}

TEST(StoredLinks, WrittenLinksReadBack) {
    std::string text;
    {
        LoadedForm f(std::string(kSinkPart) + kSourcePart);
        ASSERT_TRUE(f.Child("sg1")->InputPin()->Connect(f.Child("out1")->OutputPin()));
        text = platform::TWriter(f.form.get()).WriteRootComponent();
    }
    EXPECT_NE(text.find("OutputPin.SinkPins"), std::string::npos) << text;
    EXPECT_NE(text.find("OutputPin.Form = Form1"), std::string::npos) << text;
    EXPECT_NE(text.find("InputPin.SourcePin = Form1.sg1.OutputPin"), std::string::npos) << text;
    auto form = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    form->SetName("Form1");
    platform::LoadForm(*form, text);
    auto *sg1 = dynamic_cast<TTestPinComponent *>(form->FindComponent("sg1"));
    auto *out1 = dynamic_cast<TTestPinComponent *>(form->FindComponent("out1"));
    ASSERT_TRUE(sg1 && out1);
    EXPECT_TRUE(sg1->OutputPin()->IsConnectedTo(out1->InputPin()));
    EXPECT_TRUE(out1->OutputPin()->IsConnectedTo(sg1->InputPin()));
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
}

TEST(StoredLinks, APathToAMissingPinLeavesAPlaceholder) {
    {
        LoadedForm f("  object out1: TTestPinComponent\n"
                     "    InputPin.SourcePin = Form1.gone.OutputPin\n  end\n");
        EXPECT_FALSE(f.Child("out1")->InputPin()->IsConnected()) << "a running sink waits";
        EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 1);
    }
    TOWUnloadedPin::FreePlaceholders();
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
}

TEST(StoredLinks, MalformedLinkDataIsAStreamError) {
    for (const char *value : {"(123)", "((Form1.out1.InputPin 'x' 5))", "'text'"}) {
        const std::string part = std::string("  object sg1: TTestPinComponent\n"
                                             "    OutputPin.SinkPins = ") +
                                 value + "\n  end\n";
        EXPECT_THROW(LoadedForm f(part), platform::EReadError) << value;
    }
    TOWUnloadedPin::FreePlaceholders();
}

// A designed form that goes leaves the pins of other forms linked by name to placeholders,
// in both directions.
TEST(StoredLinks, FreeingADesignedFormKeepsItsPeersLinkedByName) {
    LoadedForm f("  object out1: TTestPinComponent\n  end\n", true);
    auto *sink = f.Child("out1")->InputPin();
    auto *source = f.Child("out1")->OutputPin();
    {
        auto *form2 = platform::Create<platform::TComponent>(nullptr);
        form2->SetName("Form2");
        form2->SetDesigning(true);
        auto *sg1 = platform::Create<TTestPinComponent>(form2);
        sg1->SetName("sg1");
        ASSERT_TRUE(sink->Connect(sg1->OutputPin()));
        ASSERT_TRUE(source->Connect(sg1->InputPin()));
        // The editor has shown the links; a pin that goes keeps the name it was shown under.
        EXPECT_EQ(sink->GetLinkDisplayName(), "Form2.sg1.OutputPin");
        EXPECT_EQ(source->GetLinkDisplayName(), "Form2.sg1.InputPin");
        platform::Free(form2);
    }
    ASSERT_NE(sink->GetSourcePin(), nullptr);
    EXPECT_EQ(sink->GetSourcePin()->GetFullName(true), "Form2.sg1.OutputPin");
    ASSERT_EQ(source->GetSinkCount(), 1);
    EXPECT_EQ(source->GetSink(0)->GetFullName(true), "Form2.sg1.InputPin");
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 2);
    TOWUnloadedPin::FreePlaceholders();
    EXPECT_FALSE(sink->IsConnected());
    EXPECT_FALSE(source->IsConnected());
}

// Paths stored under the form name "Form" recorded follow the form's current name.
TEST(StoredLinks, PathsOfARenamedFormFollowItsCurrentName) {
    LoadedForm f(std::string(kSinkPart) + kSourcePart, false, "Main");
    EXPECT_EQ(f.Child("out1")->InputPin()->GetSourcePin(), f.Child("sg1")->OutputPin());
    EXPECT_EQ(f.Child("sg1")->OutputPin()->GetSinkCount(), 1);
    EXPECT_EQ(TOWUnloadedPin::PlaceholderCount(), 0);
}

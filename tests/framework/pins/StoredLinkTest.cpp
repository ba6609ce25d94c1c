#include "framework/pins/UnloadedPin.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Filer.h"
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
    explicit LoadedForm(const std::string &children) {
        platform::RegisterClass(TTestPinComponent::StaticClass());
        form->SetName("Form1");
        platform::LoadForm(*form, "object Form1: TComponent\n" + children + "end\n");
    }
    TTestPinComponent *Child(const char *name) {
        return dynamic_cast<TTestPinComponent *>(form->FindComponent(name));
    }
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
};

} // namespace

// Each end stores the other by path; whichever loads first meets a placeholder, which the
// other end takes over: the form ends with exactly one link and no placeholder.
TEST(StoredLinks, TwoComponentFormLoadsInEitherOrder) {
    for (bool sinkFirst : {true, false}) {
        LoadedForm f(sinkFirst ? std::string(kSinkPart) + kSourcePart
                               : std::string(kSourcePart) + kSinkPart);
        TTestPinComponent *sg1 = f.Child("sg1");
        TTestPinComponent *out1 = f.Child("out1");
        ASSERT_TRUE(sg1 && out1);
        EXPECT_EQ(sg1->OutputPin()->GetSinkCount(), 1) << sinkFirst;
        EXPECT_EQ(sg1->OutputPin()->GetSink(0), out1->InputPin()) << sinkFirst;
        EXPECT_EQ(out1->InputPin()->GetSourcePin(), sg1->OutputPin()) << sinkFirst;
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

#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/stdtypes/StatePins.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;

namespace {

/// An input that takes 64-bit floats only, so a float state pin serves it through a converter.
class TRealOnlySinkPin : public TOWSinkPin, public IOWRealStream {
public:
    using TOWSinkPin::TOWSinkPin;
    TOWNotifyResult DispatchData(const platform::TGUID *, const OperationRef &Operation,
                                 TOWNotifyState) override {
        if (const auto *real = OperationAs<TOWSuppliedRealOperation>(Operation))
            value = real->Value;
        return 0;
    }
    double value = 0.0;
};

/// A component with a published float state pin and a published real-only input.
class TTestValueComponent : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TTestValueComponent(platform::TComponent *AOwner)
        : platform::TComponent(AOwner), FValue(platform::Create<TOWFloatIntStatePin>(this)),
          FInput(platform::Create<TRealOnlySinkPin>(this)) {}
    void BeforeDestruction() override {
        platform::FreeAndNil(FValue);
        platform::FreeAndNil(FInput);
        platform::TComponent::BeforeDestruction();
    }
    TOWFloatIntStatePin *ValuePin() const { return FValue; }
    TRealOnlySinkPin *RealInput() const { return FInput; }
    TOWFloatIntStatePin *FValue;
    TRealOnlySinkPin *FInput;
};

PLATFORM_DESCRIBE(TTestValueComponent, .Property("ValuePin", &TTestValueComponent::ValuePin)
                                           .Property("RealInput", &TTestValueComponent::RealInput))

using Owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>;

Owner MakeForm() {
    platform::RegisterClass(TTestValueComponent::StaticClass());
    Owner form(platform::Create<platform::TComponent>(nullptr), platform::Free);
    form->SetName("Form1");
    return form;
}

TTestValueComponent *Child(const Owner &form, const char *name) {
    return dynamic_cast<TTestValueComponent *>(form->FindComponent(name));
}

} // namespace

TEST(StateConverter, AnInputOfAnotherTypeJoinsThroughAConverterAndIsStoredSo) {
    std::string text;
    {
        Owner form = MakeForm();
        auto *a = platform::Create<TTestValueComponent>(form.get());
        auto *b = platform::Create<TTestValueComponent>(form.get());
        a->SetName("a");
        b->SetName("b");
        const int pinsBefore = RegisteredPinCount();
        a->ValuePin()->SetValue(1.5f);
        ASSERT_TRUE(b->RealInput()->Connect(a->ValuePin()));
        TOWStateDispatcher *d = a->ValuePin()->Dispatcher();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(b->RealInput()->Dispatcher(), d);
        EXPECT_EQ(d->Converters().size(), 1u);
        EXPECT_TRUE(b->RealInput()->HasStateConverter());
        EXPECT_EQ(b->RealInput()->value, 1.5) << "the joining input gets the current value";
        a->ValuePin()->SetValue(2.25f);
        EXPECT_EQ(b->RealInput()->value, 2.25);
        text = platform::TWriter(form.get()).WriteRootComponent();

        b->RealInput()->Disconnect();
        EXPECT_EQ(a->ValuePin()->Dispatcher(), nullptr) << "a hub of one dissolves";
        EXPECT_FALSE(b->RealInput()->IsConnected());
        EXPECT_EQ(RegisteredPinCount(), pinsBefore) << "the converter went with its pins";
    }
    EXPECT_NE(text.find("ValuePin.State = 'Form1Link1'"), std::string::npos) << text;
    EXPECT_NE(text.find("RealInput.StateConverter = (\n      'Form1Link1'\n"
                        "      '{67F6997B-7EB4-4E2F-8320-4A512B5F2BC7}'\n"
                        "      '{208F9564-3C20-4C97-BB77-2FC5AE6E4194}')"),
              std::string::npos)
        << text;

    Owner form = MakeForm();
    platform::LoadForm(*form, text);
    TTestValueComponent *a = Child(form, "a");
    TTestValueComponent *b = Child(form, "b");
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->ValuePin()->Dispatcher(), nullptr);
    EXPECT_EQ(b->RealInput()->Dispatcher(), a->ValuePin()->Dispatcher());
    a->ValuePin()->SetValue(-3.0f);
    EXPECT_EQ(b->RealInput()->value, -3.0);
}

TEST(StateConverter, AStoredPairWithoutConverterIsAStreamError) {
    for (const char *value : {"('x' '{67F6997B-7EB4-4E2F-8320-4A512B5F2BC7}' "
                              "'{92F6B47E-B46E-49BB-9A8E-676D3C2F2E66}')",
                              "('x' 'not a guid' '{208F9564-3C20-4C97-BB77-2FC5AE6E4194}')"}) {
        Owner form = MakeForm();
        const std::string text = std::string("object Form1: TComponent\n"
                                             "  object b: TTestValueComponent\n"
                                             "    RealInput.StateConverter = ") +
                                 value + "\n  end\nend\n";
        EXPECT_THROW(platform::LoadForm(*form, text), platform::EReadError) << value;
    }
}

TEST(StateConverter, AStoredConverterFeedsUpstreamToItsStatePinInEitherOrder) {
    const std::string a =
        "  object a: TTestValueComponent\n    ValuePin.State = 'Form1Link1'\n  end\n";
    const std::string b = "  object b: TTestValueComponent\n"
                          "    RealInput.StateConverter = ('Form1Link1' "
                          "'{67F6997B-7EB4-4E2F-8320-4A512B5F2BC7}' "
                          "'{208F9564-3C20-4C97-BB77-2FC5AE6E4194}')\n  end\n";
    for (const bool converterFirst : {false, true}) {
        Owner form = MakeForm();
        platform::LoadForm(*form, "object Form1: TComponent\n" + (converterFirst ? b + a : a + b) +
                                      "end\n");
        TRealOnlySinkPin *input = Child(form, "b")->RealInput();
        const ConverterRef converter = input->StateConverter();
        ASSERT_TRUE(converter) << converterFirst;
        // The same source a joined converter gets, so upstream requests reach the state pin.
        EXPECT_TRUE(converter->InputPin()->HasConnectionSource()) << converterFirst;
    }
}

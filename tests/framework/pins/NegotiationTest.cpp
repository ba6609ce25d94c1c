#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/stream/StreamPin.h"
#include "framework/stdtypes/NumericConverters.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

constexpr platform::TGUID kA = kIntStream;
constexpr platform::TGUID kB = kTextStream;

using Owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>;
Owner MakeOwner() {
    return Owner(platform::Create<platform::TComponent>(nullptr), platform::Free);
}

/// A pass-through component: its output carries the type of its input.
struct PassThrough {
    explicit PassThrough(platform::TComponent *owner)
        : input(platform::Create<TTestSinkPin>(owner, std::vector{kA, kB})),
          output(platform::Create<TTestSourcePin>(owner, 0, std::vector{kA, kB})) {
        output->AddDataTypeSource(input);
    }
    TTestSinkPin *input;
    TTestSourcePin *output;
};

bool GotNewLink(TTestSinkPin *sink, const platform::TGUID &type) {
    for (const Received &r : sink->received)
        if ((r.state & nsNewLink) && r.type == type)
            return true;
    return false;
}

} // namespace

TEST(Negotiation, DirectTypesArePreferredLastListedFirst) {
    struct Case {
        const char *name;
        std::vector<platform::TGUID> sends, accepts;
        bool ignoreUpstream;
        platform::TGUID expected;
    };
    const Case cases[] = {
        {"equal types", {kA}, {kA}, false, kA},
        {"the later-listed common type", {kA, kB}, {kA, kB}, false, kB},
        {"the one common type", {kB, kA}, {kB}, false, kB},
        {"no common type", {kA}, {kB}, false, {}},
        {"a transparent sink takes what it can", {kA, kB}, {kB}, true, kB},
    };
    for (const Case &c : cases) {
        Owner owner = MakeOwner();
        auto *source = platform::Create<TTestSourcePin>(owner.get(), 0, c.sends);
        auto *sink = platform::Create<TTestSinkPin>(owner.get(), c.accepts);
        sink->SetIgnoreUpstream(c.ignoreUpstream);
        const TOWLinkType type = NegotiateLinkType(source, sink, true, true);
        EXPECT_EQ(type.ID, c.expected) << c.name;
        EXPECT_EQ(type.ConverterClass, nullptr) << c.name;
        EXPECT_EQ(sink->Connect(source), !c.expected.IsNil()) << c.name;
        if (!c.expected.IsNil()) {
            EXPECT_EQ(source->GetConnectionID(sink), c.expected) << c.name;
        }
        platform::Free(sink);
        platform::Free(source);
    }
}

TEST(Negotiation, TheLatestRegisteredConverterServesALinkWithoutCommonType) {
    Owner owner = MakeOwner();
    auto *source = platform::Create<TTestSourcePin>(owner.get(), 0, std::vector{kIntegerStreamID});
    // The real sink takes "Float" and "Real"; integer converters to both are registered.
    auto *sink = platform::Create<TOWRealSinkPin>(owner.get());
    const TOWLinkType type = NegotiateLinkType(source, sink, true, true);
    EXPECT_EQ(type.ID, kIntegerStreamID);
    EXPECT_EQ(NegotiateLinkType(source, sink, true, false).ID, platform::TGUID{})
        << "without the registry there is no type";
    ASSERT_TRUE(source->Connect(sink));
    ASSERT_EQ(source->ConverterCount(), 1);
    EXPECT_NE(dynamic_cast<TOWIntToRealFormatConverter *>(source->Converters()[0].get()), nullptr);
    EXPECT_EQ(NegotiateLinkType(source, sink, true, true).Converter, source->Converters()[0])
        << "an existing converter of the source comes before the registry";
    platform::Free(sink);
    EXPECT_EQ(source->ConverterCount(), 0);
    platform::Free(source);
}

// upstream -> pass.input, pass.output -> downstream: the type group agrees on a type every pin
// of it can carry.
TEST(Negotiation, APassThroughComponentMakesItsLinksAgree) {
    Owner owner = MakeOwner();
    auto *upstream = platform::Create<TTestSourcePin>(owner.get(), 0, std::vector{kA, kB});
    PassThrough pass(owner.get());
    auto *downstream = platform::Create<TTestSinkPin>(owner.get(), std::vector{kA});

    ASSERT_TRUE(pass.input->Connect(upstream));
    EXPECT_EQ(upstream->GetConnectionID(pass.input), kB) << "nothing below restricts it yet";

    // Linking the narrower input below makes the link above agree again, and announces it.
    pass.input->received.clear();
    ASSERT_TRUE(downstream->Connect(pass.output));
    EXPECT_EQ(pass.output->GetConnectionID(downstream), kA);
    EXPECT_EQ(upstream->GetConnectionID(pass.input), kA);
    EXPECT_TRUE(GotNewLink(pass.input, kA));

    // A new link into the group now negotiates the agreed type from the start.
    EXPECT_FALSE(pass.input->AcceptsStreamType(kB));
    EXPECT_TRUE(pass.input->AcceptsStreamType(kA));

    pass.output->RemoveDataTypeSource(pass.input);
    EXPECT_TRUE(pass.input->AcceptsStreamType(kB)) << "the dependency is gone";
    platform::Free(downstream);
    platform::Free(pass.output);
    platform::Free(pass.input);
    platform::Free(upstream);
}

// Two pass-through components feeding each other: walks and re-agreement started outside the
// ring end.
TEST(Negotiation, DependencyCyclesEnd) {
    Owner owner = MakeOwner();
    PassThrough first(owner.get()), second(owner.get());
    ASSERT_TRUE(first.output->Connect(second.input));
    ASSERT_TRUE(second.output->Connect(first.input));
    auto *outside = platform::Create<TTestSourcePin>(owner.get(), 0, std::vector{kA, kB});
    outside->AddDataTypeSource(first.input);
    auto *sink = platform::Create<TTestSinkPin>(owner.get(), std::vector{kA, kB});

    TOWPinTypeRestricted list;
    outside->CollectSourceTypes(list, outside);
    EXPECT_EQ(list.Types.size(), 2u);
    EXPECT_TRUE(outside->AcceptsStreamType(kA));
    ASSERT_TRUE(sink->Connect(outside));
    EXPECT_EQ(outside->GetConnectionID(sink), kB);

    platform::Free(sink);
    platform::Free(outside);
    platform::Free(first.output);
    platform::Free(first.input);
    platform::Free(second.output);
    platform::Free(second.input);
}

TEST(Negotiation, FunctionChainsBranchAtEachFurtherFunctionalSource) {
    Owner owner = MakeOwner();
    auto *output = platform::Create<TTestSourcePin>(owner.get());
    auto *first = platform::Create<TTestSinkPin>(owner.get());
    auto *second = platform::Create<TTestSinkPin>(owner.get());
    auto *feeder = platform::Create<TTestSourcePin>(owner.get());
    output->AddFunctionSource(first);
    output->AddFunctionSource(second);
    ASSERT_TRUE(first->Connect(feeder));
    feeder->AddFunctionSource(second);

    TOWFunctionChains chains(1);
    output->CollectFunctionChain(chains, 0);
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0], (std::vector<TOWBasicPin *>{output, first, feeder, second}));
    EXPECT_EQ(chains[1], (std::vector<TOWBasicPin *>{second}));

    for (TOWBasicPin *pin : std::vector<TOWBasicPin *>{first, second, feeder, output})
        platform::Free(pin);
}

// Every case of the table painted and compared with its reference picture.
#include "tests/render/ReferenceCheck.h"
#include "tests/render/RenderCase.h"

#include <gtest/gtest.h>

namespace render {
namespace {

class Reference : public testing::TestWithParam<RenderCase> {};

TEST_P(Reference, Matches) {
    const RenderCase &c = GetParam();
    ASSERT_TRUE(PinnedFacesInstalled());
    EXPECT_TRUE(MatchesReference(c.name, c.paint())) << c.what << ", " << c.state;
}

INSTANTIATE_TEST_SUITE_P(Render, Reference, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<RenderCase> &row) {
                             return row.param.name;
                         });

} // namespace
} // namespace render

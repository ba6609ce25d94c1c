// Comparing a painted picture with its reviewed reference, and recording references.
#pragma once

#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace render {

/// How far a picture may stray from its reference: no channel by more than this much...
inline constexpr int kChannelTolerance = 2;
/// ...and no more than this many pixels differ at all.
inline constexpr int kMaxDifferentPixels = 8;

/// The picture matches references/<name>.png. On a mismatch the actual picture and a
/// difference picture are written to the output folder and named in the message. With
/// SV_RENDER_RECORD=1 in the environment the picture becomes the reference instead.
testing::AssertionResult MatchesReference(const std::string &name, const QImage &actual);

/// The reviewed picture references/<name>.png as ARGB32; a null image when there is none.
QImage ReferencePicture(const std::string &name);

/// The installed faces the references were drawn with; a missing one fails with the face and
/// the package that brings it.
testing::AssertionResult PinnedFacesInstalled();

} // namespace render

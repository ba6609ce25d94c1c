#include "platform/controls/CursorShapes.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<TCursor, Qt::CursorShape> kShapes[] = {
    {crNone, Qt::BlankCursor},
    {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},
    {crSizeNESW, Qt::SizeBDiagCursor},
    {crSizeNS, Qt::SizeVerCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor},
    {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},
    {crHourGlass, Qt::WaitCursor},
    {crDrag, Qt::DragMoveCursor},
    {crNoDrop, Qt::ForbiddenCursor},
    {crHSplit, Qt::SplitHCursor},
    {crVSplit, Qt::SplitVCursor},
    {crMultiDrag, Qt::DragCopyCursor},
    {crSQLWait, Qt::BusyCursor},
    {crNo, Qt::ForbiddenCursor},
    {crAppStart, Qt::BusyCursor},
    {crHelp, Qt::WhatsThisCursor},
    {crHandPoint, Qt::PointingHandCursor},
    {crSizeAll, Qt::SizeAllCursor},
};

} // namespace

Qt::CursorShape QtCursorShapeOf(TCursor cursor) {
    const auto found = std::find_if(std::begin(kShapes), std::end(kShapes),
                                    [cursor](const auto &entry) { return entry.first == cursor; });
    return found == std::end(kShapes) ? Qt::ArrowCursor : found->second;
}

} // namespace platform

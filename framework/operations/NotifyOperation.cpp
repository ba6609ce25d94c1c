#include "framework/operations/NotifyOperation.h"

#include <atomic>

namespace framework {
namespace {

std::atomic<uint32_t> gLastOperationID{0};

} // namespace

TOWNotifyOperation::TOWNotifyOperation() : FOperationID(gLastOperationID.fetch_add(1) + 1) {}

} // namespace framework

#include "platform/threads/WakeBatch.h"

#include "platform/threads/Semaphore.h"

namespace platform {
namespace {

thread_local WakeBatch *tCurrentBatch = nullptr;

} // namespace

WakeBatch::WakeBatch() : outermost_(tCurrentBatch == nullptr) {
    if (outermost_)
        tCurrentBatch = this;
}

WakeBatch::~WakeBatch() {
    if (!outermost_)
        return;
    tCurrentBatch = nullptr;
    for (std::size_t i = 0; i < owedCount_; ++i)
        owed_[i].semaphore->Wake(owed_[i].count);
}

WakeBatch *WakeBatch::Current() {
    return tCurrentBatch;
}

void WakeBatch::Defer(TSemaphore &semaphore, int count) {
    for (std::size_t i = 0; i < owedCount_; ++i)
        if (owed_[i].semaphore == &semaphore) {
            owed_[i].count += count;
            return;
        }
    if (owedCount_ == owed_.size()) {
        semaphore.Wake(count);
        return;
    }
    owed_[owedCount_++] = {&semaphore, count};
}

} // namespace platform

#include "framework/streams/StreamInterfaces.h"

#include <vector>

namespace framework {
namespace {

struct InterfaceRow {
    platform::TGUID id;
    StreamInterfaceTest test;
};

template <class I> bool Implements(const IOWStream *pin) {
    return pin && dynamic_cast<const I *>(pin) != nullptr;
}

// Registered at start-up before any pin exists; read without a lock afterwards.
std::vector<InterfaceRow> &Rows() {
    static std::vector<InterfaceRow> rows{
        {kClockStreamID, &Implements<IOWClockStream>},
        {kDataStreamID, &Implements<IOWDataStream>},
        {kIntegerStreamID, &Implements<IOWIntegerStream>},
        {kInt64StreamID, &Implements<IOWInt64Stream>},
        {kFloatStreamID, &Implements<IOWFloatStream>},
        {kRealStreamID, &Implements<IOWRealStream>},
        {kBoolStreamID, &Implements<IOWBoolStream>},
        {kDateTimeStreamID, &Implements<IOWDateTimeStream>},
    };
    return rows;
}

} // namespace

void RegisterStreamInterface(const platform::TGUID &ID, StreamInterfaceTest Test) {
    Rows().push_back({ID, Test});
}

bool ImplementsStreamInterface(const IOWStream *Pin, const platform::TGUID &ID) {
    for (const InterfaceRow &row : Rows())
        if (row.id == ID)
            return row.test(Pin);
    return false;
}

} // namespace framework

#include "platform/resources/Resources.h"

#include <QFile>
#include <QString>

namespace platform {

// Embedded as ":/TYPE/NAME" with the name in capitals (see cmake/Resources.cmake).
std::optional<std::vector<uint8_t>> FindResourceBytes(std::string_view name,
                                                      std::string_view type) {
    if (name.empty() || type.empty())
        return std::nullopt;
    const QString path = QStringLiteral(":/") +
                         QString::fromUtf8(type.data(), qsizetype(type.size())) + u'/' +
                         QString::fromUtf8(name.data(), qsizetype(name.size())).toUpper();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

TResourceStream::TResourceStream(HINSTANCE, const std::string &name, std::string_view type) {
    const auto bytes = FindResourceBytes(name, type);
    if (!bytes)
        throw EResNotFound("Resource " + name + " not found");
    TMemoryStream::Write(bytes->data(), int64_t(bytes->size()));
    Seek(0, soBeginning);
}

int64_t TResourceStream::Write(const void *, int64_t) {
    throw EStreamError("Can't write to a read-only resource stream");
}

} // namespace platform

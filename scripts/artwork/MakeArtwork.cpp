// Draws the program's own artwork once: the About page's three pictures (310 x 300 JPEG) and
// the window icon (nine images: 4, 8 and 32 bits per pixel and a 256-pixel PNG). The results
// are committed under app/main/artwork; scripts/make-artwork builds and runs this.
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// One period of a waveform at phase t in [0, 1), in [-1, 1].
using Waveform = std::function<double(double)>;

const double kPi = std::acos(-1.0);

double Sine(double t) {
    return std::sin(2 * kPi * t);
}
double Square(double t) {
    return t < 0.5 ? 1.0 : -1.0;
}
double Triangle(double t) {
    return t < 0.25 ? 4 * t : t < 0.75 ? 2 - 4 * t : 4 * t - 4;
}

// `periods` of the waveform across `box`, centred vertically, `height` high.
QPainterPath WavePath(const Waveform &wave, const QRectF &box, double periods, double height) {
    QPainterPath path;
    const int steps = 600;
    for (int i = 0; i <= steps; ++i) {
        const double x = double(i) / steps;
        const double phase = std::fmod(x * periods, 1.0);
        const QPointF point(box.left() + x * box.width(),
                            box.center().y() - wave(phase) * height / 2);
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    return path;
}

// A picture of the About page: a dark card with a glowing waveform and its name.
QImage AboutPicture(const Waveform &wave, const QColor &glow, const QString &name) {
    QImage image(310, 300, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 300);
    background.setColorAt(0, QColor(0x10, 0x18, 0x28));
    background.setColorAt(1, QColor(0x02, 0x04, 0x08));
    p.fillRect(image.rect(), background);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int x = 15; x < 310; x += 28)
        p.drawLine(x, 20, x, 220);
    for (int y = 22; y < 224; y += 25)
        p.drawLine(10, y, 300, y);
    const QPainterPath path = WavePath(wave, QRectF(20, 40, 270, 160), 2.0, 130);
    for (int width = 18; width > 3; width -= 3) {
        QColor halo = glow;
        halo.setAlpha(24);
        p.setPen(QPen(halo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(glow.lighter(150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QFont font("DejaVu Sans", 26, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(0xEE, 0xEE, 0xEE));
    p.drawText(QRect(0, 230, 310, 44), Qt::AlignCenter, name);
    p.setPen(QPen(glow, 2));
    p.drawLine(95, 276, 215, 276);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.drawRect(QRectF(1, 1, 308, 298));
    return image;
}

// The program's emblem: a dark-blue disc ringed in gold with a white sine across it.
QImage Emblem(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    QRadialGradient disc(s * 0.4, s * 0.35, s * 0.7);
    disc.setColorAt(0, QColor(0x2E, 0x5C, 0xD6));
    disc.setColorAt(1, QColor(0x08, 0x14, 0x48));
    p.setBrush(disc);
    p.setPen(QPen(QColor(0xFF, 0xC2, 0x1A), std::max(1.0, s / 14)));
    const double ring = std::max(0.5, s / 28);
    p.drawEllipse(QRectF(ring, ring, s - 2 * ring, s - 2 * ring));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, std::max(1.5, s / 10), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(WavePath(&Sine, QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 1.0, s * 0.42));
    return image;
}

void Put16(Bytes &b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes &b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// The sixteen colours of a 4-bit icon.
std::vector<QRgb> SixteenColours() {
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}

// A colour cube of 6 x 6 x 6 and 40 greys for an 8-bit icon.
std::vector<QRgb> CubeColours() {
    std::vector<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours.push_back(qRgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < 40; ++i)
        colours.push_back(qRgb(i * 255 / 39, i * 255 / 39, i * 255 / 39));
    return colours;
}

uint8_t Nearest(QRgb colour, const std::vector<QRgb> &palette) {
    size_t best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]), dg = qGreen(colour) - qGreen(palette[i]),
                  db = qBlue(colour) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return uint8_t(best);
}

// One icon image as a device-independent bitmap: header, palette, colour rows and the
// transparency mask, both bottom-up with rows padded to four bytes.
Bytes IconBitmap(const QImage &image, int bits) {
    const int side = image.width();
    const std::vector<QRgb> palette = bits == 4   ? SixteenColours()
                                      : bits == 8 ? CubeColours()
                                                  : std::vector<QRgb>{};
    const int colourRow = (side * bits + 31) / 32 * 4, maskRow = (side + 31) / 32 * 4;
    Bytes b;
    Put32(b, 40);
    Put32(b, uint32_t(side));
    Put32(b, uint32_t(side * 2)); // the colour rows and the mask
    Put16(b, 1);
    Put16(b, uint16_t(bits));
    Put32(b, 0);
    Put32(b, uint32_t((colourRow + maskRow) * side));
    for (int i = 0; i < 4; ++i)
        Put32(b, 0);
    for (QRgb colour : palette)
        Put32(b, colour & 0xFFFFFF);
    for (int y = side - 1; y >= 0; --y) {
        Bytes row(size_t(colourRow), 0);
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (bits == 32) {
                Bytes bgra{uint8_t(qBlue(pixel)), uint8_t(qGreen(pixel)), uint8_t(qRed(pixel)),
                           uint8_t(qAlpha(pixel))};
                std::copy(bgra.begin(), bgra.end(), row.begin() + x * 4);
                continue;
            }
            const uint8_t index = qAlpha(pixel) < 128 ? 0 : Nearest(pixel, palette);
            if (bits == 8)
                row[size_t(x)] = index;
            else
                row[size_t(x / 2)] |= uint8_t(x % 2 ? index : index << 4);
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    for (int y = side - 1; y >= 0; --y) {
        Bytes row(size_t(maskRow), 0);
        for (int x = 0; x < side; ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes Png(const QImage &image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(data.begin(), data.end());
}

// The icon file: its directory, then each image.
Bytes IconFile() {
    struct Entry {
        int side;
        int bits; // 0: a PNG image
    };
    const Entry entries[] = {{32, 4},  {16, 4},  {48, 8},  {32, 8}, {16, 8},
                             {256, 0}, {48, 32}, {32, 32}, {16, 32}};
    std::vector<Bytes> images;
    for (const Entry &entry : entries) {
        const QImage emblem = Emblem(entry.side);
        images.push_back(entry.bits ? IconBitmap(emblem, entry.bits) : Png(emblem));
    }
    Bytes file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, uint16_t(std::size(entries)));
    uint32_t offset = uint32_t(6 + 16 * std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry &entry = entries[i];
        file.push_back(uint8_t(entry.side == 256 ? 0 : entry.side));
        file.push_back(uint8_t(entry.side == 256 ? 0 : entry.side));
        file.push_back(uint8_t(entry.bits == 4 ? 16 : 0));
        file.push_back(0);
        Put16(file, 1);
        Put16(file, uint16_t(entry.bits ? entry.bits : 32));
        Put32(file, uint32_t(images[i].size()));
        Put32(file, offset);
        offset += uint32_t(images[i].size());
    }
    for (const Bytes &image : images)
        file.insert(file.end(), image.begin(), image.end());
    return file;
}

bool Write(const QString &path, const Bytes &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) ==
               qint64(bytes.size());
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    const struct {
        const char *file;
        Waveform wave;
        QColor glow;
        const char *name;
    } pictures[] = {{"sine.jpg", &Sine, QColor(0x30, 0xC0, 0xFF), "Sine"},
                    {"square.jpg", &Square, QColor(0xFF, 0xA0, 0x20), "Square"},
                    {"triangle.jpg", &Triangle, QColor(0x70, 0xFF, 0x60), "Triangle"}};
    bool ok = true;
    for (const auto &picture : pictures)
        ok &= AboutPicture(picture.wave, picture.glow, picture.name)
                  .save(folder + picture.file, "JPEG", 88);
    ok &= Write(folder + "sonvexa.ico", IconFile());
    if (!ok)
        std::fprintf(stderr, "could not write the artwork into %s\n", argv[1]);
    return ok ? 0 : 1;
}

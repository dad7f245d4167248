#include "Pngschreiber.h"

#include <png.h>

#include <QSysInfo>
#include <csetjmp>
#include <vector>

namespace {

void Anhaengen(png_structp Png, png_bytep Daten, png_size_t Laenge) {
  auto* Ziel = static_cast<QByteArray*>(png_get_io_ptr(Png));
  Ziel->append(reinterpret_cast<const char*>(Daten), static_cast<qsizetype>(Laenge));
}

void Nichts(png_structp /*Png*/) {}

}  // namespace

QByteArray AlsPng(const QImage& Bild) {
  if (Bild.format() != QImage::Format_RGB32 || Bild.isNull()) return {};
  QByteArray Daten;
  // Ein flaches Bild mit wenigen Farben wird meist auf ein Zehntel kleiner.
  Daten.reserve(static_cast<qsizetype>(Bild.sizeInBytes() / 8));
  png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (Png == nullptr) return {};
  png_infop Info = png_create_info_struct(Png);
  // Zeilen als Zeiger in das Bild; vor setjmp angelegt, damit longjmp sie nicht überspringt.
  std::vector<png_bytep> Zeilen(static_cast<std::size_t>(Bild.height()));
  if (Info == nullptr || setjmp(png_jmpbuf(Png)) != 0) {
    png_destroy_write_struct(&Png, &Info);
    return {};
  }
  png_set_write_fn(Png, &Daten, Anhaengen, Nichts);
  png_set_IHDR(Png, Info, static_cast<png_uint_32>(Bild.width()),
               static_cast<png_uint_32>(Bild.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(Png, Info, static_cast<png_uint_32>(Bild.dotsPerMeterX()),
               static_cast<png_uint_32>(Bild.dotsPerMeterY()), PNG_RESOLUTION_METER);
  // Ein fester Filter statt der Suche nach dem besten je Zeile, die vorher die meiste Zeit des
  // Speicherns kostete. Ohne Filter ist das Bild hier sogar am kleinsten: Seine Flächen sind
  // waagrechte Läufe gleicher Pixel, die zlib schon auf Stufe 3 fast ganz findet.
  png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(Png, 3);
  png_write_info(Png, Info);
  // RGB32 liegt im Speicher als B, G, R, X (kleines Ende) oder X, R, G, B (großes Ende).
  if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
    png_set_bgr(Png);
    png_set_filler(Png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(Png, 0, PNG_FILLER_BEFORE);
  }
  for (int y = 0; y < Bild.height(); ++y)
    Zeilen[static_cast<std::size_t>(y)] = const_cast<png_bytep>(Bild.constScanLine(y));
  png_write_image(Png, Zeilen.data());
  png_write_end(Png, nullptr);
  png_destroy_write_struct(&Png, &Info);
  return Daten;
}

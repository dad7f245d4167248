/*
 * Draws test images, encodes them with AlsPng and decodes the bytes again with Qt's own PNG
 * reader, so that the encoder is measured against an independent decoder. A data table sets the
 * size and whether coloured noise is added. A second test hands over unsuitable images and expects
 * an empty byte array.
 */
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include "qt/Pngschreiber.h"

// Das eigene PNG ist verlustfrei: Es liest sich Pixel für Pixel als dasselbe Bild, ohne
// Alphakanal, mit derselben Auflösung.
class PngschreiberTest : public QObject {
  Q_OBJECT

 private slots:
  void verlustfrei_data() {
    QTest::addColumn<int>("Breite");
    QTest::addColumn<int>("Hoehe");
    QTest::addColumn<bool>("Rauschen");
    QTest::newRow("ein Pixel") << 1 << 1 << false;
    QTest::newRow("ungerade Breite") << 37 << 5 << true;
    QTest::newRow("Bild für den Beamer") << 1600 << 1000 << false;
    QTest::newRow("lauter verschiedene Farben") << 257 << 129 << true;
  }
  void verlustfrei() {
    QFETCH(int, Breite);
    QFETCH(int, Hoehe);
    QFETCH(bool, Rauschen);
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    QPainter P(&Bild);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(0x00, 0x72, 0xB2), 3));
    P.drawEllipse(QRectF(0, 0, Breite, Hoehe).adjusted(2, 2, -2, -2));
    P.drawText(QRectF(0, 0, Breite, Hoehe), Qt::AlignCenter, QStringLiteral("AB"));
    P.end();
    if (Rauschen) {
      // The fixed seed gives the same noise in each run. Every third pixel gets a random colour,
      // at width 37 the columns 0, 3 to 36.
      QRandomGenerator Zufall(7);
      for (int y = 0; y < Hoehe; ++y) {
        for (int x = 0; x < Breite; x += 3)
          Bild.setPixel(x, y, 0xff000000u | Zufall.bounded(0x1000000u));
      }
    }
    // PNG stores the resolution as whole pixels per metre, so the value can be compared exactly.
    Bild.setDotsPerMeterX(7559);
    Bild.setDotsPerMeterY(7559);
    const QByteArray Daten = AlsPng(Bild);
    QVERIFY(Daten.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage Gelesen = QImage::fromData(Daten, "PNG");
    QCOMPARE(Gelesen.size(), Bild.size());
    QVERIFY(!Gelesen.hasAlphaChannel());
    QCOMPARE(Gelesen.dotsPerMeterX(), 7559);
    // QImage treats images of different formats as unequal, hence the conversion first.
    QCOMPARE(Gelesen.convertToFormat(QImage::Format_RGB32), Bild);
  }

  // Nur deckende Bilder: eines mit Alphakanal wird abgelehnt statt falsch geschrieben.
  void nurDeckend() {
    QImage Bild(4, 4, QImage::Format_ARGB32_Premultiplied);
    Bild.fill(Qt::transparent);
    QVERIFY(AlsPng(Bild).isEmpty());
    QVERIFY(AlsPng(QImage()).isEmpty());
  }
};

// drawText needs fonts and so a GUI application, which this macro creates.
QTEST_MAIN(PngschreiberTest)
#include "PngschreiberTest.moc"

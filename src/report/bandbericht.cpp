// The band report engine: lays out bands page by page and records each page's drawing steps.
// One file, since layout, field filling and recording share the band state; split it only along a
// new seam, not by length.
#include "bandbericht.h"

#include "base/plattform.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace quenlar {

namespace {

// A Windows-style rectangle: right and bottom are exclusive.
struct VRect {
    int l, t, r, b;
    // Right and bottom are exclusive, so {10, 20, 30, 25} becomes QRect(10, 20, 20, 5).
    QRect q() const { return QRect(l, t, r - l, b - t); }
    // The comparisons are strict, so two rectangles that only touch at an edge do not count as
    // overlapping.
    bool schneidet(const VRect &o) const { return std::max(l, o.l) < std::min(r, o.r) && std::max(t, o.t) < std::min(b, o.b); }
    // The result is a real rectangle only when schneidet holds; maleBand calls it only then.
    VRect schnitt(const VRect &o) const { return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)}; }
    VRect vereinigt(const VRect &o) const { return {std::min(l, o.l), std::min(t, o.t), std::max(r, o.r), std::max(b, o.b)}; }
};

// Serves only to bound the margins. Legal and Letter share one width, and a value outside the enum
// falls back to A4.
constexpr int papierBreiteMM(tPapersize p)
{
    switch (p) {
    case tPapersize::alr_A4: return 210;
    case tPapersize::alr_A5: return 148;
    case tPapersize::alr_Legal:
    case tPapersize::alr_Letter: return 215;
    }
    return 210;
}

// The layout colour for each band kind. Detail bands, and any value outside the enum, get white.
QColor typFarbe(tAlBandType t)
{
    switch (t) {
    case tAlBandType::alr_Title:
    case tAlBandType::alr_ReportFooter: return QColor(0x80, 0xFF, 0xFF);
    case tAlBandType::alr_PageHeader:
    case tAlBandType::alr_PageFooter: return QColor(0xFF, 0x80, 0x80);
    case tAlBandType::alr_DetailHeader:
    case tAlBandType::alr_DetailFooter: return QColor(0xFF, 0xFF, 0x80);
    case tAlBandType::alr_NewPage: return QColor(0, 0, 0);
    case tAlBandType::alr_GroupHeader:
    case tAlBandType::alr_GroupFooter: return QColor(0x80, 0xFF, 0x80);
    case tAlBandType::alr_Detail: break;
    }
    return Qt::white;
}

// Text for drawing: CR LF and CR are line breaks.
QString zeilen(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

} // namespace

QFont alStandardSchrift()
{
    // The layouts' "MS Sans Serif" is taken as Arial on Windows and as its metric twin Liberation
    // Sans on Linux (not by substitution: Windows still has the old bitmap face of that name); the
    // proportional text face stands in where neither is installed.
    static const bool eingerichtet = [] {
        QFont::insertSubstitution(plattform::listenschrift(), plattform::textschrift());
        return true;
    }();
    Q_UNUSED(eingerichtet);
    return QFont(plattform::listenschrift(), 10);
}

int alRunden(double v)
{
    return int(std::nearbyint(v));
}

int alZuGeraet(int v, int dpi)
{
    // Scales a layout value given at AlLayoutDpi to the device's dpi, rounding after adding 0.5.
    return alRunden(double(v) * dpi / AlLayoutDpi + 0.5);
}

int alMmZuGeraet(int mm, int dpi)
{
    // The factor is inches per millimetre. For example 10 mm at 600 dpi gives 236.22 + 0.5 =
    // 236.72, which rounds to 237.
    return alRunden(mm * dpi * 0.0393700787 + 0.5);
}

// ---- recorded pages

void TDrawMetaFile::abspielen(QPainter &p) const
{
    for (const AlSchritt &s : schritte_) {
        // Each step runs between save and restore, so its pen, brush and clip do not leak into the
        // next step.
        p.save();
        p.setPen(s.pen);
        p.setBrush(s.brush);
        switch (s.art) {
        case AlSchritt::Flaeche:
            p.fillRect(s.rect, s.brush);
            break;
        case AlSchritt::Text: {
            p.setFont(s.font);
            // A text step without a pen is drawn in black rather than left invisible.
            p.setPen(s.pen.style() == Qt::NoPen ? QPen(Qt::black) : s.pen);
            QRect clip = s.rect;
            // A wrapped text shows only the lines that fit whole.
            if (s.flags & Qt::TextWordWrap) {
                // The clip height is cut down to whole lines, but never below one line. With a
                // line spacing of 20 and a height of 55 the clip becomes 40, and intersecting with
                // the rect keeps it inside.
                const int zeile = qMax(1, QFontMetrics(s.font).lineSpacing());
                clip.setHeight(qMax(zeile, clip.height() / zeile * zeile));
                clip = clip.intersected(s.rect);
            }
            p.setClipRect(clip, Qt::IntersectClip);
            p.drawText(s.rect, s.flags, s.text);
            break;
        }
        case AlSchritt::Rechteck:
            // Shrinking by one keeps the outline inside the step's rect instead of on its
            // exclusive right and bottom edges.
            p.drawRect(s.rect.adjusted(0, 0, -1, -1));
            break;
        case AlSchritt::Linie:
            // A line step wider than one pixel is drawn along its top edge; otherwise it runs down
            // its left edge.
            if (s.rect.width() > 1)
                p.drawLine(s.rect.left(), s.rect.top(), s.rect.left() + s.rect.width(), s.rect.top());
            else
                p.drawLine(s.rect.left(), s.rect.top(), s.rect.left(), s.rect.top() + s.rect.height());
            break;
        case AlSchritt::RundRechteck:
            // The stored radius is halved for both axes when drawn.
            p.drawRoundedRect(s.rect.adjusted(0, 0, -1, -1), s.radius / 2.0, s.radius / 2.0);
            break;
        case AlSchritt::Ellipse:
            p.drawEllipse(s.rect.adjusted(0, 0, -1, -1));
            break;
        case AlSchritt::Bild:
            p.drawImage(s.rect, s.bild);
            break;
        }
        p.restore();
    }
}

// ---- output device

TAlPrinter &AlPrinter()
{
    // One function-local printer object, created on first use, is shared by every report, preview
    // and print run.
    static TAlPrinter drucker;
    return drucker;
}

void TAlPrinter::setOrientation(QPageLayout::Orientation o)
{
    orientation_ = o;
    if (drucker_)
        drucker_->setPageOrientation(o);
    // Metrics are recomputed right away, so page size and offsets follow the new orientation.
    UpdateMetrics();
}

void TAlPrinter::setTitel(const QString &t)
{
    titel_ = t;
    // The title callback is used only when printing, never for the preview.
    if (modus == Modus::Drucker && titelSetzen)
        titelSetzen(t);
}

void TAlPrinter::UpdateMetrics()
{
    int aufloesung = 600;
    // Without a printer: the A4 sheet from its millimetres (Qt's A4 in whole points is a pixel short).
    QRect blatt(0, 0, alRunden(210 / 25.4 * aufloesung), alRunden(297 / 25.4 * aufloesung));
    if (orientation_ == QPageLayout::Landscape)
        blatt = blatt.transposed();
    QRect druckbar = blatt;
    if (drucker_) {
        aufloesung = drucker_->logicalDpiX();
        const QPageLayout layout = drucker_->pageLayout();
        blatt = layout.fullRectPixels(aufloesung);
        druckbar = layout.paintRectPixels(aufloesung);
    }
    offsetX = druckbar.left() - blatt.left();
    offsetY = druckbar.top() - blatt.top();
    // The unprintable right strip is what remains of the sheet width after the left offset and the
    // printable width.
    unbedruckbarRechts = blatt.width() - offsetX - druckbar.width();
    unbedruckbarUnten = blatt.height() - offsetY - druckbar.height();
    // Printing measures the page in device pixels of the printable area. The preview works at
    // AlLayoutDpi, and its page includes the left and top unprintable strips, so all offsets
    // become zero.
    if (modus == Modus::Drucker) {
        rx = ry = aufloesung;
        seitenBreite = druckbar.width();
        seitenHoehe = druckbar.height();
    } else {
        rx = ry = AlLayoutDpi;
        seitenBreite = alRunden(double(druckbar.width() + offsetX) * AlLayoutDpi / aufloesung);
        seitenHoehe = alRunden(double(druckbar.height() + offsetY) * AlLayoutDpi / aufloesung);
        offsetX = offsetY = unbedruckbarRechts = unbedruckbarUnten = 0;
    }
}

bool TAlPrinter::BeginDoc()
{
    fehler.clear();
    aktuell_ = nullptr;
    // The preview only empties its page list; recording starts with the first Canvas or NewPage
    // call.
    if (modus == Modus::Vorschau) {
        if (seiten_)
            seiten_->clear();
        return true;
    }
    gedruckt_ = 0;
    druckseite_.reset();
    maler_ = std::make_unique<QPainter>();
    // Without a printer, or when the painter cannot begin on it, no page is recorded and fehler
    // explains the failure.
    if (!drucker_ || !maler_->begin(drucker_)) {
        maler_.reset();
        fehler = QStringLiteral("AlPrinter could not assign the Canvas");
        return false;
    }
    return true;
}

void TAlPrinter::druckeSeite()
{
    if (!druckseite_ || !maler_)
        return;
    // A printed page is recorded first and replayed onto the printer's painter in one go, then
    // dropped and counted.
    druckseite_->schliessen();
    druckseite_->abspielen(*maler_);
    druckseite_.reset();
    ++gedruckt_;
}

bool TAlPrinter::EndDoc()
{
    if (modus == Modus::Vorschau) {
        if (aktuell_)
            aktuell_->schliessen();
        aktuell_ = nullptr;
        return true;
    }
    // The last recorded page goes out before the painter ends the document.
    druckeSeite();
    const bool ok = maler_ && maler_->end();
    maler_.reset();
    aktuell_ = nullptr;
    return ok;
}

void TAlPrinter::NewPage()
{
    if (modus == Modus::Vorschau) {
        if (aktuell_)
            aktuell_->schliessen();
        aktuell_ = nullptr;
        if (!seiten_)
            return;
        seiten_->push_back(std::make_unique<TDrawMetaFile>(seitenBreite, seitenHoehe));
        aktuell_ = seiten_->back().get();
        return;
    }
    // If no page was recorded, the printer page begun with the document is still passed over and
    // counted. PageNumber therefore stays in step with the sheets that come out.
    const bool leer = !druckseite_;
    druckeSeite();
    if (leer)
        ++gedruckt_;
    if (drucker_)
        drucker_->newPage();
    druckseite_ = std::make_unique<TDrawMetaFile>(seitenBreite, seitenHoehe);
    aktuell_ = druckseite_.get();
}

TDrawMetaFile *TAlPrinter::Canvas()
{
    // A page is created lazily on first drawing. The preview appends one through NewPage. The
    // printer records the page it is already on, without advancing. When printing with no painter
    // it returns null, which zeichne turns into an exception.
    if (!aktuell_) {
        if (modus == Modus::Vorschau) {
            NewPage();
        } else if (maler_) {
            druckseite_ = std::make_unique<TDrawMetaFile>(seitenBreite, seitenHoehe);
            aktuell_ = druckseite_.get();
        }
    }
    return aktuell_;
}

int TAlPrinter::PageNumber() const
{
    if (modus == Modus::Vorschau)
        return seiten_ ? int(seiten_->size()) : 0;
    // Pages already output, plus one for the page being recorded.
    return gedruckt_ + 1;
}

// ---- elements

void tAlControl::PrintAt(const QRect &rect)
{
    // An element draws when visible, or in the preview when marked VisibleInPreview.
    if (Visible || (AlPrinter().modus == TAlPrinter::Modus::Vorschau && VisibleInPreview))
        DrawContent(rect, GetPrintText());
}

void tAlControl::zeichne(AlSchritt s) const
{
    TDrawMetaFile *seite = AlPrinter().Canvas();
    if (!seite)
        throw std::runtime_error("AlPrinter could not assign the Canvas");
    // Each step is tagged with the name of the element that drew it.
    s.quelle = name_;
    seite->zeichne(std::move(s));
}

QFont tAlControl::geraeteFont() const
{
    QFont f = Font;
    const double punkte = Font.pointSizeF() > 0 ? Font.pointSizeF() : 10;
    // Point size becomes device pixels at ry: 10 pt at 600 dpi gives 83.3, so 83 px. A font
    // without a point size is treated as 10 pt.
    f.setPixelSize(qMax(1, alRunden(punkte * AlPrinter().ry / 72.0)));
    return f;
}

TAlLabel::TAlLabel()
{
    Font = alStandardSchrift();
}

int TAlLabel::textFlags() const
{
    // Only the horizontal alignment is kept; text always starts at the top of its rect.
    int f = int(Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextExpandTabs;
    if (WordWrap)
        f |= Qt::TextWordWrap;
    return f;
}

QSize TAlLabel::messen(int breite) const
{
    QString t = zeilen(GetPrintText());
    // Empty text is measured as one space, so an auto-sized label still gets one line's height.
    if (t.isEmpty())
        t = QStringLiteral(" ");
    const QFontMetricsF fm(geraeteFont());
    // Wrapped text is measured at the given width with unbounded height. Unwrapped text is
    // measured at its natural width, with alignment removed so the box starts at 0.
    const QRectF r = WordWrap ? fm.boundingRect(QRectF(0, 0, qMax(1, breite), 1e6), textFlags(), t)
                              : fm.boundingRect(QRectF(0, 0, 0, 0), textFlags() & ~Qt::AlignHorizontal_Mask, t);
    return QSize(int(std::ceil(r.width())), int(std::ceil(r.height())));
}

void TAlLabel::DrawContent(const QRect &rect, const QString &text)
{
    // An opaque label draws its background as a separate step before the text.
    if (!Transparent) {
        AlSchritt f;
        f.rect = rect;
        f.brush = Color;
        zeichne(f);
    }
    AlSchritt s;
    s.art = AlSchritt::Text;
    s.rect = rect;
    s.text = zeilen(text);
    s.font = geraeteFont();
    s.flags = textFlags();
    s.pen = QPen(Qt::black);
    zeichne(s);
}

const TAlField *TAlField::meister() const
{
    // Names made unique by eindeutig carry trailing underscores. "Name__" points to the element
    // named "Name", which counts only if it is a field; a name without underscores has no master.
    QString n = name();
    while (n.endsWith(u'_'))
        n.chop(1);
    if (n == name())
        return nullptr;
    return dynamic_cast<const TAlField *>(report().element(n));
}

QString TAlField::GetPrintText() const
{
    // Past the last value, a single value keeps repeating while several values give "~". A field
    // with no values shows its master's text, or "~" when there is none.
    if (!werte_.isEmpty()) {
        if (index_ < werte_.size())
            return werte_[index_];
        return werte_.size() == 1 ? werte_.first() : QStringLiteral("~");
    }
    const TAlField *m = meister();
    return m ? m->GetPrintText() : QStringLiteral("~");
}

QString TAlField::naechsterText() const
{
    if (!werte_.isEmpty()) {
        if (index_ + 1 < werte_.size())
            return werte_[index_ + 1];
        return werte_.size() == 1 ? werte_.first() : QStringLiteral("~");
    }
    const TAlField *m = meister();
    // Without values or a master, the caption stands in for the next text.
    return m ? m->naechsterText() : Caption;
}

bool TAlField::NextRecord()
{
    // Fields with fewer than two values never advance. With 3 values the index moves 0→1 (true),
    // 1→2 (true), 2→3 (false) and then stays at 3.
    if (werte_.size() < 2)
        return false;
    if (index_ < werte_.size())
        ++index_;
    return index_ < werte_.size();
}

TAlSysField::TAlSysField()
{
    Color = Qt::white;
    Transparent = true;
    AutoSize = true;
}

void TAlSysField::setDataType(tAlSysDataType t)
{
    if (t == typ_)
        return;
    typ_ = t;
    // The array follows the enum's order, and the caption shows the placeholder in the layout.
    static const char *const platzhalter[] = {"#hh:mm:ss#", "#tt.mm.jjjj#", "#tt.mm.jjjj hh:mm:ss#", "#Page",
                                              "#Counter", "#Count", "#Formname#"};
    Caption = QString::fromLatin1(platzhalter[int(t)]);
}

bool TAlSysField::NextRecord()
{
    // Counts one per record but never asks the band for more records.
    ++zaehler_;
    return false;
}

QString TAlSysField::GetPrintText() const
{
    // Date and time are read and formatted in German at the moment each field is drawn.
    const QLocale de(QLocale::German, QLocale::Germany);
    const QDateTime jetzt = QDateTime::currentDateTime();
    switch (typ_) {
    case tAlSysDataType::alr_Time: return de.toString(jetzt.time(), QLocale::LongFormat);
    case tAlSysDataType::alr_Date: return de.toString(jetzt.date(), QLocale::ShortFormat);
    case tAlSysDataType::alr_DateTime: return de.toString(jetzt, QLocale::ShortFormat);
    case tAlSysDataType::alr_PageNum: return QString::number(AlPrinter().PageNumber());
    case tAlSysDataType::alr_Counter: return QString::number(zaehler_ + 1);
    case tAlSysDataType::alr_Count: return QStringLiteral("E");
    case tAlSysDataType::alr_Formname: return Caption;
    }
    return Caption;
}

TAlShape::TAlShape()
{
    Width = Height = 65;
}

void TAlShape::DrawContent(const QRect &rect, const QString &)
{
    AlSchritt s;
    s.pen = Pen;
    // A visible pen of width zero is drawn one pixel wide.
    if (s.pen.style() != Qt::NoPen && s.pen.width() <= 0)
        s.pen.setWidth(1);
    s.brush = Brush;
    const int w = rect.width(), h = rect.height(), m = std::min(w, h);
    const bool quadrat = Shape == Square || Shape == RoundSquare || Shape == Circle;
    // Square kinds are centred in the shorter side: a 100 by 60 rect yields 60 by 60 starting 20
    // further right.
    s.rect = quadrat ? QRect(rect.left() + (w - m) / 2, rect.top() + (h - m) / 2, m, m) : rect;
    switch (Shape) {
    case Rectangle:
    case Square:
        // A shape only one pixel wide or high is drawn as a line.
        s.art = s.rect.width() > 1 && s.rect.height() > 1 ? AlSchritt::Rechteck : AlSchritt::Linie;
        break;
    case RoundRect:
    case RoundSquare:
        s.art = AlSchritt::RundRechteck;
        // The radius is a quarter of the shorter side and is halved when drawn. With m = 64 it is
        // stored as 16 and drawn as 8.
        s.radius = m / 4;
        break;
    case Ellipse:
    case Circle:
        s.art = AlSchritt::Ellipse;
        break;
    }
    zeichne(s);
}

tAlImage::tAlImage()
{
    Width = Height = 100;
}

void tAlImage::setAutoSize(bool an)
{
    autoSize_ = an;
    // The picture's size is taken only when auto-size is switched on with a picture present; a
    // picture assigned later does not resize the element here.
    if (an && !Picture.isNull()) {
        Width = Picture.width();
        Height = Picture.height();
    }
}

void tAlImage::DrawContent(const QRect &rect, const QString &)
{
    AlSchritt s;
    s.rect = rect;
    // Without a picture, only the outline is drawn.
    if (Picture.isNull()) {
        s.art = AlSchritt::Rechteck;
        s.pen = Umriss;
        s.brush = Qt::NoBrush;
        zeichne(s);
        return;
    }
    s.art = AlSchritt::Bild;
    if (Stretch) {
        s.bild = Picture;
    } else {
        // The picture at its own size in a bitmap of the element's layout size, stretched as a whole.
        QImage b(qMax(1, Width), qMax(1, Height), QImage::Format_ARGB32);
        b.fill(Qt::white);
        QPainter p(&b);
        const QPoint ort = Center ? QPoint((Width - Picture.width()) / 2, (Height - Picture.height()) / 2) : QPoint();
        p.drawImage(ort, Picture);
        p.end();
        s.bild = b;
    }
    zeichne(s);
}

// ---- bands and links

void tAlBand::setBandType(tAlBandType t)
{
    if (t == typ_)
        return;
    typ_ = t;
    // Only detail bands keep columns and their own colour; every other kind gets one column and
    // its type colour.
    if (t != tAlBandType::alr_Detail) {
        columns_ = 1;
        colWidthMM_ = 0;
        Color = typFarbe(t);
    }
}

void tAlBand::setColumns(int n)
{
    // Zero, negative or unchanged counts are ignored, and a new count clears the column width.
    if (n <= 0 || n == columns_)
        return;
    columns_ = n;
    colWidthMM_ = 0;
}

void tAlBand::setColWidthMM(int mm)
{
    if (mm > 0)
        colWidthMM_ = mm;
}

void tAlBand::setFirstPageHeaderOnly(bool an)
{
    erstSeite_ = an;
    // First-page-only and not-first-page exclude each other; setting one clears the other.
    if (an)
        nichtErste_ = false;
}

void tAlBand::setNotFirstPageHeader(bool an)
{
    nichtErste_ = an;
    if (an)
        erstSeite_ = false;
}

void TAlDetailLink::setGroupBand(tAlBand *b)
{
    // The band's back pointer names its link, so the previous band is released before the new one
    // is tied.
    if (band_)
        band_->link_ = nullptr;
    band_ = b;
    if (b)
        b->link_ = this;
}

bool TAlDetailLink::gruppeGeaendert()
{
    if (!DataSource)
        return false;
    const QString jetzt = DataSource->GetPrintText();
    // An empty last value counts as a change, so the first record always opens a group.
    const bool geaendert = letzterWert.isEmpty() || letzterWert != jetzt;
    letzterWert = jetzt;
    return geaendert;
}

bool TAlDetailLink::naechsterAnders() const
{
    // Before the first record, no group end is predicted.
    if (!DataSource || letzterWert.isEmpty())
        return false;
    return letzterWert != DataSource->naechsterText();
}

// ---- the report

TAlReport::TAlReport() = default;
TAlReport::~TAlReport() = default;

void TAlReport::setLeftMarginMM(int mm)
{
    // The margin is checked against the current Papersize, so Papersize has to be set first;
    // changing it later does not recheck margins.
    if (mm >= 0 && mm < papierBreiteMM(Papersize))
        links_ = mm;
}

void TAlReport::setRightMarginMM(int mm)
{
    if (mm >= 0 && mm < papierBreiteMM(Papersize))
        rechts_ = mm;
}

bool TAlReport::vergeben(const QString &name) const
{
    if (std::find(linkNamen_.begin(), linkNamen_.end(), name) != linkNamen_.end())
        return true;
    for (const auto &b : baender_) {
        if (b->name_ == name)
            return true;
        for (const auto &e : b->elemente_)
            if (e->name() == name)
                return true;
    }
    return false;
}

QString TAlReport::eindeutig(const QString &name) const
{
    QString n = name;
    // Underscores are appended until the name is free: with "Feld" and "Feld_" taken, the result
    // is "Feld__". meister relies on this.
    while (vergeben(n))
        n += u'_';
    return n;
}

void TAlReport::anmelden(tAlControl &e, const QString &name)
{
    // The element is named and tied to the report here; putting it into a band's list is left to
    // the caller.
    e.name_ = eindeutig(name);
    e.report_ = this;
}

tAlBand &TAlReport::addBand(const QString &name, tAlBandType typ, int top, int height)
{
    auto b = std::make_unique<tAlBand>();
    b->name_ = eindeutig(name);
    b->report_ = this;
    b->setBandType(typ);
    b->Top = top;
    b->Height = height;
    baender_.push_back(std::move(b));
    return *baender_.back();
}

TAlDetailLink &TAlReport::addLink(const QString &name)
{
    // Link names live in a list parallel to the links, since a link object keeps no name of its
    // own.
    linkNamen_.push_back(eindeutig(name));
    links_komp_.push_back(std::make_unique<TAlDetailLink>());
    return *links_komp_.back();
}

tAlBand *TAlReport::band(const QString &name) const
{
    for (const auto &b : baender_)
        if (b->name_ == name)
            return b.get();
    return nullptr;
}

tAlControl *TAlReport::element(const QString &name) const
{
    for (const auto &b : baender_)
        for (const auto &e : b->elemente_)
            if (e->name() == name)
                return e.get();
    return nullptr;
}

// Visits every field in band order and stops at the first call that returns true.
template <class F>
void TAlReport::jedesFeld(F f) const
{
    for (const auto &b : baender_)
        for (const auto &e : b->elemente_)
            if (auto *feld = dynamic_cast<TAlField *>(e.get()))
                if (f(*feld))
                    return;
}

void TAlReport::ClearValues()
{
    jedesFeld([](TAlField &f) {
        f.ClearValues();
        return false;
    });
}

void TAlReport::AddNamedValue(const QString &name, const QString &value)
{
    bool gefunden = false;
    jedesFeld([&](TAlField &f) {
        // Names match without regard to case, and only the first matching field gets the value.
        if (f.name().compare(name, Qt::CaseInsensitive) != 0)
            return false;
        f.addValue(value);
        gefunden = true;
        return true;
    });
    if (!diagnose)
        return;
    if (gefunden)
        diagnose(QStringLiteral("AddNamedValue(") + name + QStringLiteral(") = ") + value);
    else
        diagnose(QStringLiteral("AlField ") + name + QStringLiteral(" = not found for value: ") + value);
}

bool TAlReport::Print()
{
    TAlPrinter &d = AlPrinter();
    d.modus = TAlPrinter::Modus::Drucker;
    d.setOrientation(Orientation);
    d.setTitel(ReportTitle);
    if (!d.BeginDoc())
        return false;
    // Metrics are taken again once the painter has begun, so the layout uses the printer's actual
    // page.
    d.UpdateMetrics();
    const bool gebaut = sicherBauen();
    // EndDoc runs even when building failed, so the painter is always ended; both steps must
    // succeed.
    return d.EndDoc() && gebaut;
}

void TAlReport::RenderPreview(tPages &pages)
{
    TAlPrinter &d = AlPrinter();
    d.modus = TAlPrinter::Modus::Vorschau;
    d.setOrientation(Orientation);
    d.UpdateMetrics();
    // The preview records into the caller's page list, and BeginDoc empties it first.
    d.setSeiten(&pages);
    d.BeginDoc();
    sicherBauen();
    d.EndDoc();
}

bool TAlReport::sicherBauen()
{
    // Every field is rewound, so each render starts again at its first value.
    jedesFeld([](TAlField &f) {
        f.Rewind();
        return false;
    });
    try {
        bauen();
    } catch (const std::runtime_error &e) {
        AlPrinter().fehler = QString::fromLatin1(e.what());
        return false;
    }
    return true;
}

void TAlReport::bauen()
{
    const TAlPrinter &d = AlPrinter();
    std::vector<tAlBand *> sortiert;
    for (const auto &b : baender_)
        sortiert.push_back(b.get());
    // Bands are taken in order of Top. The sort is stable, so bands with equal Top keep the order
    // they were added.
    std::stable_sort(sortiert.begin(), sortiert.end(), [](const tAlBand *a, const tAlBand *b) { return a->Top < b->Top; });

    for (auto *liste : {&titel_, &seitenkoepfe_, &detailkoepfe_, &details_, &detailfuesse_, &seitenfuesse_, &schluss_})
        liste->clear();
    int gruppe = 0;
    std::optional<tAlBandType> vorher;
    for (size_t i = 0; i < sortiert.size(); ++i) {
        tAlBand *b = sortiert[i];
        // Positions count from 1, leaving Tag 0 for bands in no group. With a header at 1, a
        // detail at 2 and a footer at 3, all three carry Tag 1.
        const int p = int(i) + 1;
        switch (b->typ_) {
        case tAlBandType::alr_DetailHeader:
            b->Tag = gruppe = p;
            detailkoepfe_.push_back(b);
            break;
        case tAlBandType::alr_Detail:
            if (vorher == tAlBandType::alr_DetailHeader)
                b->Tag = gruppe;
            else
                gruppe = p;
            details_.push_back(b);
            break;
        case tAlBandType::alr_NewPage: details_.push_back(b); break;
        case tAlBandType::alr_DetailFooter:
            if (vorher == tAlBandType::alr_Detail)
                b->Tag = gruppe;
            detailfuesse_.push_back(b);
            break;
        case tAlBandType::alr_Title: titel_.push_back(b); break;
        case tAlBandType::alr_PageHeader: seitenkoepfe_.push_back(b); break;
        case tAlBandType::alr_PageFooter: seitenfuesse_.push_back(b); break;
        case tAlBandType::alr_ReportFooter: schluss_.push_back(b); break;
        case tAlBandType::alr_GroupHeader:
        case tAlBandType::alr_GroupFooter: break;
        }
        vorher = b->typ_;
    }

    // The limit is the last row above the page footers. With a page height of 1000 and one footer
    // of h pixels it is 999 - h.
    grenze_ = d.seitenHoehe - 1;
    for (const tAlBand *f : seitenfuesse_)
        grenze_ -= alZuGeraet(f->Height, d.ry);
    // Starting below the limit makes the first band that needs space open page 1 through the page
    // break path.
    position_ = d.seitenHoehe + 10;
    ersteSeite_ = true;

    for (tAlBand *b : titel_)
        if (b->Enabled)
            druckeBand(*b);
    for (tAlBand *b : details_) {
        if (!b->Enabled)
            continue;
        druckeDetailkoepfe(b->Tag);
        // A detail band's headers come before its records; the footers with the same Tag follow
        // after them.
        druckeBand(*b);
        if (b->Tag != 0)
            for (tAlBand *f : detailfuesse_)
                if (f->Tag == b->Tag)
                    druckeBand(*f);
    }
    for (tAlBand *b : schluss_)
        if (b->Enabled)
            druckeBand(*b);
    // The closing call draws the footers of the last page, even when that page is page 1.
    beendeSeite(true);
}

void TAlReport::druckeDetailkoepfe(int tag)
{
    if (tag == 0)
        return;
    for (tAlBand *k : detailkoepfe_)
        if (k->Tag == tag)
            druckeBand(*k);
}

void TAlReport::druckeBand(tAlBand &b)
{
    // A NewPage band only ends the page; the next band that needs space opens the following one.
    if (b.typ_ == tAlBandType::alr_NewPage) {
        beendeSeite();
        return;
    }
    const int h = alZuGeraet(b.Height, AlPrinter().ry);
    const bool detail = b.typ_ == tAlBandType::alr_Detail;
    TAlDetailLink *link = b.link_;
    for (;;) {
        // A band that would cross the limit forces a break. With a limit of 900, a position of 850
        // and a height of 60 the page is ended.
        if (position_ + h > grenze_) {
            beendeSeite();
            beginneSeite();
            if (detail) {
                druckeDetailkoepfe(b.Tag);
                if (link) {
                    // Storing the current value before printing the group header again means
                    // gruppeGeaendert will report no change next, so the header does not appear
                    // twice after a break.
                    if (link->DataSource)
                        link->letzterWert = link->DataSource->GetPrintText();
                    if (link->GroupHeader)
                        druckeBand(*link->GroupHeader);
                }
            }
        }
        int spalte = 1, versatz = 0;
        const int zeilenKopf = position_;
        for (;;) {
            if (link && link->gruppeGeaendert() && link->GroupHeader) {
                druckeBand(*link->GroupHeader);
                spalte = 1;
                versatz = 0;
            }
            maleBand(b, versatz);
            // The group footer is drawn when the next record's value differs from the one just
            // drawn.
            if (link && link->naechsterAnders() && link->GroupFooter) {
                druckeBand(*link->GroupFooter);
                spalte = 1;
                versatz = 0;
            }
            bool mehr = false;
            if (detail)
                for (const auto &e : b.elemente_)
                    mehr = e->NextRecord() || mehr;   // every element is asked
            if (detail && !mehr)
                return;
            // Further records go into the next column at the same row top, shifted by the column
            // width. With 3 columns of 60 mm the offsets are 0, 60 and 120 mm.
            if (++spalte <= b.columns_) {
                versatz = (spalte - 1) * b.colWidthMM_;
                position_ = zeilenKopf;
                continue;
            }
            // A non-detail band never reports more records and has one column, so it is drawn
            // exactly once.
            if (!mehr)
                return;
            // After the last column the outer loop checks whether the next row still fits on the
            // page.
            break;
        }
    }
}

void TAlReport::beginneSeite()
{
    const bool erste = ersteSeite_;
    // Page 1 needs no NewPage; the Canvas call below opens it.
    if (!erste)
        AlPrinter().NewPage();
    AlPrinter().Canvas();   // a page even when nothing is drawn on it
    ersteSeite_ = false;
    // The position starts above the printable area by its top offset, so layout coordinates are
    // measured from the sheet edge. In the preview this offset is zero.
    position_ = -AlPrinter().offsetY;
    for (tAlBand *k : seitenkoepfe_) {
        // Headers marked not-first print only after page 1, headers marked first-only only on page
        // 1, and all others on every page.
        if (k->nichtErste_ ? !erste : (!k->erstSeite_ || erste))
            maleBand(*k, 0);
    }
}

void TAlReport::beendeSeite(bool schluss)
{
    // Footers are drawn from the limit down, and maleBand moves the position past each one.
    position_ = grenze_;
    // The break that opens page 1 ends no page yet; its footers come at the end of page 1.
    if (ersteSeite_ && !schluss)
        return;
    for (tAlBand *f : seitenfuesse_)
        maleBand(*f, 0);
}

void TAlReport::maleBand(tAlBand &b, int spalteMM)
{
    const TAlPrinter &d = AlPrinter();
    // The band starts at the left margin plus the column offset and ends at the right margin, both
    // shifted into the printable area's coordinates. Its bottom lies h - 1 below its top, and the
    // position advances by h.
    VRect band{alMmZuGeraet(links_, d.rx) - d.offsetX + alMmZuGeraet(spalteMM, d.rx), position_,
               d.seitenBreite - d.offsetX + d.unbedruckbarRechts - alMmZuGeraet(rechts_, d.rx),
               position_ + alZuGeraet(b.Height, d.ry) - 1};
    if (b.AltColor) {
        if (b.wechsel_) {
            AlSchritt f;
            f.rect = band.q();
            f.brush = b.Color;
            f.quelle = b.name_;
            if (TDrawMetaFile *seite = AlPrinter().Canvas())
                seite->zeichne(f);
        }
        // With alternating colour, every second pass is filled. The toggle lives on the band and
        // so carries across pages.
        b.wechsel_ = !b.wechsel_;
    }
    for (const auto &e : b.elemente_) {
        VRect r{alZuGeraet(e->Left, d.rx), alZuGeraet(e->Top, d.ry), alZuGeraet(e->Left + e->Width, d.rx),
                alZuGeraet(e->Top + e->Height, d.ry)};
        if (auto *l = dynamic_cast<TAlLabel *>(e.get()); l && l->AutoSize) {
            // An auto-sized label is measured at its layout width; a right-aligned one grows
            // leftwards from its right edge.
            const QSize s = l->messen(r.r - r.l);
            if (l->Alignment & Qt::AlignRight)
                r.l = r.r - s.width();
            else
                r.r = r.l + s.width();
            r.b = r.t + s.height();
        }
        // A one-pixel layout line can round to no height at all; it keeps one device pixel so
        // that it is not lost at the band's clipping.
        r.r = std::max(r.r, r.l + 1);
        r.b = std::max(r.b, r.t + 1);
        r = {r.l + band.l, r.t + band.t, r.r + band.l, r.b + band.t};
        switch (b.ClipMode) {
        case tClipMode::cm_Clip:
            // Clip mode drops elements outside the band and cuts the rest down to it.
            if (r.schneidet(band))
                e->PrintAt(r.schnitt(band).q());
            break;
        case tClipMode::cm_Expand:
            // Expand mode grows the band to cover the element, so the next band starts below it.
            // With a band bottom of 100 and an element bottom of 130, the next band starts at 131.
            band = band.vereinigt(r);
            e->PrintAt(r.q());
            break;
        case tClipMode::cm_Overwrite:
            e->PrintAt(r.q());
            break;
        }
    }
    position_ = band.b + 1;
}

} // namespace quenlar

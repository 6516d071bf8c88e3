#pragma once
// The band report engine: a layout of horizontal bands holding labels, data fields, system fields,
// shapes and pictures, laid out page by page. Every run records its pages as lists of drawing
// steps in device pixels (TDrawMetaFile); the preview replays them scaled, the printer (a QPrinter
// or a QPdfWriter) gets them page by page. The engine knows nothing of pupils.

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPen>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quenlar {

// Layout pixels are screen pixels at this resolution; an A4 band is 794 of them wide.
constexpr int AlLayoutDpi = 96;

// The font of the layouts, "MS Sans Serif" 10 pt: Arial on Windows, Liberation Sans on Linux.
QFont alStandardSchrift();

// Nearest integer, exact halves to the even neighbour.
int alRunden(double v);
// A layout length in device pixels at `dpi`; the +0.5 before rounding is the engine's own rule.
int alZuGeraet(int v, int dpi);
// Whole millimetres in device pixels at `dpi`.
int alMmZuGeraet(int mm, int dpi);

// One drawing step of a recorded page, in the page's device pixels.
struct AlSchritt {
    enum Art { Flaeche, Text, Rechteck, Linie, RundRechteck, Ellipse, Bild };
    Art art = Flaeche;
    QRect rect;
    QString text;
    QFont font;          // pixel-sized for the page's resolution
    int flags = 0;       // Qt alignment and text flags
    QPen pen = Qt::NoPen;
    QBrush brush;
    int radius = 0;      // RundRechteck
    QImage bild;
    QString quelle;      // name of the element that drew it
};

// One recorded page: a vector picture of a given size, open for drawing until it is closed.
class TDrawMetaFile {
public:
    TDrawMetaFile(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}
    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    bool offen() const { return offen_; }
    void schliessen() { offen_ = false; }
    void zeichne(AlSchritt s) { schritte_.push_back(std::move(s)); }
    const std::vector<AlSchritt> &schritte() const { return schritte_; }
    // Replays the page onto `p`, whose coordinates are this page's device pixels.
    void abspielen(QPainter &p) const;

private:
    int breite_, hoehe_;
    bool offen_ = true;
    std::vector<AlSchritt> schritte_;
};

using tPages = std::vector<std::unique_ptr<TDrawMetaFile>>;

// The one output device of the process: a printer (any paged device: QPrinter, QPdfWriter) or
// recorded preview pages at the layout resolution.
class TAlPrinter {
public:
    enum class Modus { Drucker, Vorschau };

    Modus modus = Modus::Vorschau;
    // The printer; without one the output is an A4 sheet at 600 dpi without unprintable border.
    void setDrucker(QPagedPaintDevice *d) { drucker_ = d; }
    QPagedPaintDevice *drucker() const { return drucker_; }
    void setOrientation(QPageLayout::Orientation o);
    void setTitel(const QString &t);
    // Gives a printer's job title to it (the paged device knows no title).
    std::function<void(const QString &)> titelSetzen;

    void UpdateMetrics();
    bool BeginDoc();
    bool EndDoc();
    void NewPage();
    TDrawMetaFile *Canvas();
    int PageNumber() const;
    // The page list the preview mode records into.
    void setSeiten(tPages *seiten) { seiten_ = seiten; }

    // Metrics in device pixels, as UpdateMetrics left them.
    int offsetX = 0, offsetY = 0, unbedruckbarRechts = 0, unbedruckbarUnten = 0;
    int seitenBreite = 0, seitenHoehe = 0;
    int rx = AlLayoutDpi, ry = AlLayoutDpi;
    QString fehler;

private:
    void druckeSeite();

    QPagedPaintDevice *drucker_ = nullptr;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QString titel_;
    tPages *seiten_ = nullptr;
    TDrawMetaFile *aktuell_ = nullptr;
    std::unique_ptr<TDrawMetaFile> druckseite_;
    std::unique_ptr<QPainter> maler_;
    int gedruckt_ = 0;
};

TAlPrinter &AlPrinter();

class TAlReport;
class TAlDetailLink;

enum class tAlBandType {
    alr_Title, alr_PageHeader, alr_DetailHeader, alr_Detail, alr_DetailFooter, alr_PageFooter,
    alr_ReportFooter, alr_NewPage, alr_GroupHeader, alr_GroupFooter
};
enum class tClipMode { cm_Clip, cm_Expand, cm_Overwrite };
enum class tPapersize { alr_A4, alr_A5, alr_Legal, alr_Letter };
enum class tAlRulerType { alr_none, alr_cmH, alr_cmHV, alr_cmV };
enum class tAlSysDataType { alr_Time, alr_Date, alr_DateTime, alr_PageNum, alr_Counter, alr_Count, alr_Formname };

// Base of every printable element; geometry in layout pixels relative to its band.
class tAlControl {
public:
    virtual ~tAlControl() = default;
    const QString &name() const { return name_; }
    TAlReport &report() const { return *report_; }

    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool VisibleInPreview = true;
    QString Caption;
    QFont Font;   // in points

    void PrintAt(const QRect &rect);
    virtual void DrawContent(const QRect &rect, const QString &text) = 0;
    virtual bool NextRecord() { return false; }
    virtual QString GetPrintText() const { return Caption; }

protected:
    void zeichne(AlSchritt s) const;
    // The element's font with the pixel size of the current output.
    QFont geraeteFont() const;

private:
    friend class TAlReport;
    QString name_;
    TAlReport *report_ = nullptr;
};

class TAlLabel : public tAlControl {
public:
    TAlLabel();
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool AutoSize = true;
    bool Transparent = true;
    bool WordWrap = false;
    QColor Color = Qt::white;

    void DrawContent(const QRect &rect, const QString &text) override;
    // The size the text takes in a rectangle `breite` device pixels wide.
    QSize messen(int breite) const;

private:
    int textFlags() const;
};

class TAlField : public TAlLabel {
public:
    void Rewind() { index_ = 0; }
    void ClearValues() { werte_.clear(); index_ = 0; }
    void addValue(const QString &v) { werte_.push_back(v); }
    const QStringList &werte() const { return werte_; }

    bool NextRecord() override;
    QString GetPrintText() const override;
    // The next row's text, for the group tests.
    QString naechsterText() const;

private:
    // The field this one repeats: its name without the trailing underscores.
    const TAlField *meister() const;

    QStringList werte_;
    qsizetype index_ = 0;
};

class TAlSysField : public TAlLabel {
public:
    TAlSysField();
    tAlSysDataType dataType() const { return typ_; }
    void setDataType(tAlSysDataType t);
    bool NextRecord() override;
    QString GetPrintText() const override;

private:
    tAlSysDataType typ_ = tAlSysDataType::alr_Time;
    int zaehler_ = 0;
};

class TAlShape : public tAlControl {
public:
    enum Form { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    TAlShape();
    Form Shape = Rectangle;
    QBrush Brush{Qt::white};
    QPen Pen{Qt::black};
    void DrawContent(const QRect &rect, const QString &text) override;
};

class tAlImage : public tAlControl {
public:
    tAlImage();
    QImage Picture;   // null: no bitmap, printed as an outline
    bool Center = true;
    bool Stretch = true;
    void setAutoSize(bool an);
    QPen Umriss{Qt::black, 1, Qt::DashDotLine};
    void DrawContent(const QRect &rect, const QString &text) override;

private:
    bool autoSize_ = false;
};

class tAlBand {
public:
    const QString &name() const { return name_; }
    tAlBandType bandType() const { return typ_; }
    void setBandType(tAlBandType t);
    int columns() const { return columns_; }
    void setColumns(int n);
    int colWidthMM() const { return colWidthMM_; }
    void setColWidthMM(int mm);
    bool firstPageHeaderOnly() const { return erstSeite_; }
    void setFirstPageHeaderOnly(bool an);
    bool notFirstPageHeader() const { return nichtErste_; }
    void setNotFirstPageHeader(bool an);

    bool Enabled = true;
    QColor Color = Qt::white;
    bool AltColor = false;
    tClipMode ClipMode = tClipMode::cm_Clip;
    tAlRulerType Ruler = tAlRulerType::alr_cmHV;
    int Top = 0, Height = 0;
    int Tag = 0;

    // A new element at the end of the painting order; the name is made unique in the layout.
    template <class T>
    T &add(const QString &name);
    const std::vector<std::unique_ptr<tAlControl>> &elemente() const { return elemente_; }
    TAlDetailLink *link() const { return link_; }

private:
    friend class TAlReport;
    friend class TAlDetailLink;
    QString name_;
    TAlReport *report_ = nullptr;
    tAlBandType typ_ = tAlBandType::alr_Title;
    int columns_ = 1, colWidthMM_ = 0;
    bool erstSeite_ = false, nichtErste_ = false;
    bool wechsel_ = false;   // AltColor: fill every second painting
    std::vector<std::unique_ptr<tAlControl>> elemente_;
    TAlDetailLink *link_ = nullptr;
};

class TAlDetailLink {
public:
    tAlBand *groupBand() const { return band_; }
    void setGroupBand(tAlBand *b);
    tAlBand *GroupHeader = nullptr;
    tAlBand *GroupFooter = nullptr;
    TAlField *DataSource = nullptr;
    QString letzterWert;

    // Asked before each row of the linked band; remembers the current value.
    bool gruppeGeaendert();
    // Asked after each row: the next row starts another group.
    bool naechsterAnders() const;

private:
    tAlBand *band_ = nullptr;
};

class TAlReport {
public:
    TAlReport();
    ~TAlReport();
    TAlReport(const TAlReport &) = delete;
    TAlReport &operator=(const TAlReport &) = delete;

    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    tPapersize Papersize = tPapersize::alr_A4;
    QString ReportTitle;
    int leftMarginMM() const { return links_; }
    int rightMarginMM() const { return rechts_; }
    // Refused (the old value stays) unless 0 <= mm < the paper's portrait width.
    void setLeftMarginMM(int mm);
    void setRightMarginMM(int mm);

    std::function<void(const QString &)> diagnose;

    tAlBand &addBand(const QString &name, tAlBandType typ, int top, int height);
    TAlDetailLink &addLink(const QString &name);
    const std::vector<std::unique_ptr<tAlBand>> &baender() const { return baender_; }
    tAlBand *band(const QString &name) const;
    tAlControl *element(const QString &name) const;

    void ClearValues();
    void AddNamedValue(const QString &name, const QString &value);
    // False when the printer could not start the document (the error in AlPrinter().fehler).
    bool Print();
    void RenderPreview(tPages &pages);

    // A name no component of the layout has yet: `name` with "_" appended as needed.
    QString eindeutig(const QString &name) const;
    void anmelden(tAlControl &e, const QString &name);

private:
    template <class F> void jedesFeld(F f) const;
    bool sicherBauen();
    void bauen();
    void druckeBand(tAlBand &b);
    void druckeDetailkoepfe(int tag);
    void beginneSeite();
    void beendeSeite(bool schluss = false);
    void maleBand(tAlBand &b, int spalteMM);
    bool vergeben(const QString &name) const;

    int links_ = 0, rechts_ = 0;
    std::vector<std::unique_ptr<tAlBand>> baender_;
    std::vector<std::unique_ptr<TAlDetailLink>> links_komp_;
    std::vector<QString> linkNamen_;

    // Working state of a run.
    std::vector<tAlBand *> titel_, seitenkoepfe_, detailkoepfe_, details_, detailfuesse_, seitenfuesse_, schluss_;
    int position_ = 0, grenze_ = 0;
    bool ersteSeite_ = true;
};

template <class T>
T &tAlBand::add(const QString &name)
{
    auto e = std::make_unique<T>();
    T &ref = *e;
    report_->anmelden(ref, name);
    elemente_.push_back(std::move(e));
    return ref;
}

} // namespace quenlar

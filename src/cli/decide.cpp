#include "decide.h"
#include "begruendungjson.h"

#include "entry/notenmodell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <string>
#include <optional>

namespace quenlar::cli {

namespace {

struct Eingabe {
    int klasse = 6;
    TKurs kursM = TKurs::G;
    TKurs kursE = TKurs::G;
    QString mutter;
    int schuljahr = 1;
    bool hsa9 = false;
    std::array<QString, FachAnzahl> noten;
    QList<int> aus;
    QList<int> rot;
};

QByteArray fehler(const QString &grund)
{
    QJsonObject o{{QStringLiteral("error"), grund}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<TKurs> kurs(const QJsonObject &o, const QString &key, QString &grund)
{
    if (!o.contains(key))
        return TKurs::G;
    const QString t = o.value(key).toString();
    if (t == u"G")
        return TKurs::G;
    if (t == u"E")
        return TKurs::E;
    grund = QStringLiteral("\"%1\" muss \"G\" oder \"E\" sein").arg(key);
    return std::nullopt;
}

bool slotListe(const QJsonObject &o, const QString &key, int von, QList<int> &ziel, QString &grund)
{
    if (!o.contains(key))
        return true;
    if (!o.value(key).isArray()) {
        grund = QStringLiteral("\"%1\" muss eine Liste von Fachnummern sein").arg(key);
        return false;
    }
    for (const auto &v : o.value(key).toArray()) {
        const double d = v.toDouble(-1);
        const int slot = int(d);
        if (!v.isDouble() || d != slot || slot < von || slot > FachAnzahl) {
            grund = QStringLiteral("\"%1\" darf nur Fachnummern von %2 bis 19 enthalten").arg(key).arg(von);
            return false;
        }
        ziel.append(slot);
    }
    return true;
}

std::optional<Eingabe> lies(const QByteArray &zeile, QString &grund)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(zeile, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        grund = QStringLiteral("Zeile ist kein JSON-Objekt");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Eingabe e;

    const QJsonValue kl = o.value(QStringLiteral("klasse"));
    e.klasse = kl.isDouble() && kl.toDouble() == kl.toInt() ? kl.toInt() : 0;
    if (!istGueltigerJahrgang(e.klasse)) {
        grund = QStringLiteral("\"klasse\" muss eine Zahl von 6 bis 11 sein");
        return std::nullopt;
    }
    const auto km = kurs(o, QStringLiteral("kursM"), grund);
    const auto ke = kurs(o, QStringLiteral("kursE"), grund);
    if (!km || !ke)
        return std::nullopt;
    e.kursM = *km;
    e.kursE = *ke;

    if (o.contains(QStringLiteral("mutter"))) {
        if (!o.value(QStringLiteral("mutter")).isString()) {
            grund = QStringLiteral("\"mutter\" muss ein Text sein");
            return std::nullopt;
        }
        e.mutter = o.value(QStringLiteral("mutter")).toString();
    }
    if (o.contains(QStringLiteral("schuljahr"))) {
        const QJsonValue sj = o.value(QStringLiteral("schuljahr"));
        e.schuljahr = sj.isDouble() && sj.toDouble() == sj.toInt() ? sj.toInt() : 0;
        if (e.schuljahr < 1 || e.schuljahr > 6) {
            grund = QStringLiteral("\"schuljahr\" muss eine Zahl von 1 bis 6 sein");
            return std::nullopt;
        }
    }
    if (o.contains(QStringLiteral("pruefenAuf"))) {
        const QString p = o.value(QStringLiteral("pruefenAuf")).toString();
        if (p != u"10A" && p != u"HSA9") {
            grund = QStringLiteral("\"pruefenAuf\" muss \"10A\" oder \"HSA9\" sein");
            return std::nullopt;
        }
        e.hsa9 = p == u"HSA9";
    }

    const QJsonValue nv = o.value(QStringLiteral("noten"));
    const QJsonArray noten = nv.toArray();
    if (!nv.isArray() || noten.size() != FachAnzahl) {
        grund = QStringLiteral("\"noten\" muss genau 19 Noten enthalten");
        return std::nullopt;
    }
    for (int i = 0; i < FachAnzahl; ++i) {
        if (!noten[i].isString() || noten[i].toString().size() > 1) {
            grund = QStringLiteral("Note %1 muss leer sein oder aus einem Zeichen bestehen").arg(i + 1);
            return std::nullopt;
        }
        e.noten[i] = noten[i].toString();
    }
    if (!slotListe(o, QStringLiteral("aus"), Religion, e.aus, grund)
        || !slotListe(o, QStringLiteral("rot"), Deutsch, e.rot, grund))
        return std::nullopt;
    return e;
}

QJsonArray alsJson(const Kandidatenliste &l)
{
    QJsonArray a;
    for (int i = 0; i < l.size(); ++i)
        a.append(QString::fromStdString(l.text(i)));
    return a;
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QByteArray entscheideZeile(const QByteArray &zeile, bool begruendung)
{
    QString grund;
    const auto e = lies(zeile, grund);
    if (!e)
        return fehler(grund);

    // A fresh program state, then what a teacher would do in the window, in that order.
    Notenmodell m;
    m.Schuljahr(e->schuljahr);
    m.klasseKlick(e->klasse);
    if (e->klasse == 9 && e->hsa9)
        m.HS9RBClick();
    m.kursKlickM(e->kursM);
    m.kursKlickE(e->kursE);
    for (int k = 1; k <= FachAnzahl; ++k)
        m.fach[k].note = e->noten[k - 1];
    m.mutter = e->mutter;
    for (int slot : e->aus)
        m.RELDblClick(slot);
    for (int slot : e->rot)
        m.DeuMouseDown(slot);
    m.EntscheidClick();

    const TEntscheidung &r = m.ergebnis;
    QJsonArray listen;
    for (const auto &l : r.listen)
        listen.append(alsJson(l));
    QJsonObject o{
        {QStringLiteral("key"), text(r.Fallanzeige)},
        {QStringLiteral("versA"), text(ergebnisText(r.versA))},
        {QStringLiteral("NPRa"), text(ergebnisText(r.NPRa))},
        {QStringLiteral("versB"), text(ergebnisText(r.versB))},
        {QStringLiteral("NPRb"), text(ergebnisText(r.NPRb))},
        {QStringLiteral("quali"), text(ergebnisText(r.quali))},
        {QStringLiteral("QPR"), text(ergebnisText(r.QPR))},
        {QStringLiteral("lists"), listen},
        {QStringLiteral("labelErw"), r.labelErw},
        {QStringLiteral("label10a"), r.label10a},
    };
    QByteArray aus = QJsonDocument(o).toJson(QJsonDocument::Compact);
    if (begruendung)
        aus.insert(aus.size() - 1, QByteArray::fromStdString(begruendungJson(m.notensatz())));
    return aus;
}

int decide(bool begruendung)
{
    std::ios::sync_with_stdio(false);
    std::string zeile;
    std::string ausgabe;
    while (std::getline(std::cin, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        const QByteArray antwort = entscheideZeile(QByteArray::fromStdString(zeile), begruendung);
        ausgabe.append(antwort.constData(), size_t(antwort.size()));
        ausgabe += '\n';
        if (ausgabe.size() > (1 << 16)) {
            std::cout << ausgabe;
            ausgabe.clear();
        }
    }
    std::cout << ausgabe << std::flush;
    if (std::cin.bad()) {
        std::cerr << "Fehler: Die Standardeingabe ist nicht lesbar.\n";
        return 1;
    }
    return 0;
}

} // namespace quenlar::cli

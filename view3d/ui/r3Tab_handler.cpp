// The handlers of the space-geometry tab: the items of the menu "Geometrie
// des Raumes", the input-form radio buttons, the point/vector switch of the
// triangular solids, the compute, draw and solution buttons, the plane
// demonstration, the transfer of three planes, printing and copying.

#include "view3d/ui/r3Tab.h"

#include "core/listClss.h"
#include "core/ui/loesungsWeg.h"
#include "core/ui/loesungswegRichEdit.h"
#include "platform/services.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/stringgrid.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/calcunit3.h"
#include "view3d/ui/dreiDFormular.h"
#include "view3d/ui/r3Aufgaben.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

using B = TBerechnungR3;
using A = TEingabeArt;

// The rich edit's lines as printed text lines, after the printer set-up.
void textDrucken(const QString& text)
{
    // The set-up comes first, so that cancelling it ends the action before any text is gathered.
    if (!dienste().druckerEinrichten())
        return;
    // Splitting an empty text would give one empty line; the test keeps the list empty instead.
    std::vector<std::string> zeilen;
    if (!text.isEmpty())
        for (const QString& z : text.split(QLatin1Char('\n')))
            zeilen.push_back(z.toStdString());
    zeilenDrucken(zeilen);
}

// A template because the rich edit and the memos have no common base class with these two
// functions. Only selected text is copied, so everything is selected first, and the selection
// stays visible afterwards.
template <class T>
void kopieren(T* edit)
{
    edit->selectAll();
    edit->copy();
}

bool vieleckAufgabe(B b)
{
    // The plane figures among the tasks. Their solution is appended to the polygon memo, while
    // that of all other tasks goes to the rich edit.
    return b == B::berechneDreieckR3 || b == B::berechneParallelogrammR3 || b == B::berechneDrachenR3;
}

} // namespace

void TR3Tab::menueFuellen(QMenu* menue)
{
    struct TUnter {
        TR3Untermenue art;
        const char* name;
        const char* titel;
    };
    // The order of this table is the order of the submenus. The entries in them come from
    // r3Aufgaben(), so a new task appears in the menu as soon as its untermenue matches one of
    // these rows or is direkt.
    const TUnter unter[] = {
        {TR3Untermenue::vektoren, "MenueR3Vektoren", "Vektoren"},
        {TR3Untermenue::punkte, "MenueR3Punkte", "Punkte"},
        {TR3Untermenue::strecken, "MenueR3Strecken", "Strecken"},
        {TR3Untermenue::kreise, "MenueR3Kreise", "Kreise"},
        {TR3Untermenue::kugeln, "MenueR3Kugeln", "Kugeln und Kugelteile"},
        {TR3Untermenue::kegel, "MenueR3Kegel", "Kegel/-stumpf - Zylinder"},
        {TR3Untermenue::halbgerade, "MenueR3Halbgerade", "Halbgerade"},
        {TR3Untermenue::geraden, "MenueR3Geraden", "Geraden"},
        {TR3Untermenue::ebenen, "MenueR3Ebenen", "Ebenen"},
        {TR3Untermenue::polyeder, "MenueR3Polyeder", "Polyeder"},
    };
    const auto eintrag = [this](QMenu* m, const TR3Aufgabe& a) {
        QAction* act = m->addAction(QString::fromUtf8(a.beschriftung));
        act->setObjectName(QLatin1String(a.menuePunkt));
        // The task is copied for the lambda, which runs long after the loop and its reference a
        // are gone. The pair stored below lets menuePunkt find the action again by its task.
        const TBerechnungR3 b = a.berechnung;
        connect(act, &QAction::triggered, this, [this, b] { aufgabeWaehlen(b); });
        menuePunkte.emplace_back(b, act);
    };
    for (const TUnter& u : unter) {
        QMenu* m = menue->addMenu(QString::fromUtf8(u.titel));
        m->setObjectName(QLatin1String(u.name));
        for (const TR3Aufgabe& a : r3Aufgaben())
            if (a.untermenue == u.art)
                eintrag(m, a);
        // The moving plane is a drawing without a calculation and has no entry in the task table.
        // It gets its own action and handler and is not entered in menuePunkte.
        if (u.art == TR3Untermenue::ebenen) {
            Ebenenbewegung = m->addAction(QStringLiteral("Bewegung einer Ebene (nur Zeichnung)"));
            Ebenenbewegung->setObjectName(QStringLiteral("Ebenenbewegung"));
            connect(Ebenenbewegung, &QAction::triggered, this, &TR3Tab::EbenenbewegungClick);
        }
    }
    // A second pass puts the tasks without a submenu directly into the main menu, below all the
    // submenus.
    for (const TR3Aufgabe& a : r3Aufgaben())
        if (a.untermenue == TR3Untermenue::direkt)
            eintrag(menue, a);
}

QAction* TR3Tab::menuePunkt(TBerechnungR3 b) const
{
    // Searches the pairs that menueFuellen collected; before that, or for a task without a menu
    // item, the result is nullptr, which callers have to expect.
    for (const auto& [wert, act] : menuePunkte)
        if (wert == b)
            return act;
    return nullptr;
}

void TR3Tab::anschliessen()
{
    beimKlick(BitBtnR3Berechne, &TR3Tab::BitBtnR3BerechneClick);
    beimKlick(BitBtnR3Zeichne, &TR3Tab::BitBtnR3ZeichneClick);
    beimKlick(BitBtnR3Loesungsweg, &TR3Tab::BitBtnR3LoesungswegClick);
    // Connects a button's clicked signal to a lambda with this tab as context, so Qt ends the
    // connection when the tab is destroyed. The widgets must exist before anschliessen runs.
    const auto bei = [this](QAbstractButton* k, auto aktion) { connect(k, &QAbstractButton::clicked, this, aktion); };
    bei(BitBtnRichEditR3LoesungswegDrucken, [this] { textDrucken(RichEditR3Loesungsweg->toPlainText()); });
    bei(BitBtnR3RichEditLoesungswegKopieren, [this] { kopieren(RichEditR3Loesungsweg); });
    bei(BitBtnR3MemoVieleckswerteDrucken, [this] { memoDrucken(MemoR3VielecksWerte); });
    bei(BitBtnR3MemoVieleckswerteKopieren, [this] { kopieren(MemoR3VielecksWerte); });
    bei(BitBtnR3MemoVielecksLoesungswegDrucken, [this] { memoDrucken(MemoR3VieleckLoesungsweg); });
    bei(BitBtnR3MemoVielecksLoesungswegKopieren, [this] { kopieren(MemoR3VieleckLoesungsweg); });

    // n is captured by value, since each lambda needs the number its loop pass had. It counts from
    // 1 as the show-and-hide methods expect, while the arrays start at 0.
    for (int n = 1; n <= 3; ++n) {
        const TEbenenEingabe& e = ebene[static_cast<std::size_t>(n - 1)];
        bei(e.koordinaten, [this, n] { eingabenR3EbenenZeigenVerstecken(n, A::koord); });
        bei(e.vektoren, [this, n] { eingabenR3EbenenZeigenVerstecken(n, A::vektoren); });
        bei(e.punkte, [this, n] { eingabenR3EbenenZeigenVerstecken(n, A::punkte); });
        bei(e.hesse, [this, n] { eingabenR3EbenenZeigenVerstecken(n, A::hesse); });
    }
    for (int n = 1; n <= 2; ++n) {
        const TGeradenEingabe& g = gerade[static_cast<std::size_t>(n - 1)];
        bei(g.punktRichtung, [this, n] { eingabenR3GeradenZeigenVerstecken(n, A::vektoren); });
        bei(g.punkte, [this, n] { eingabenR3GeradenZeigenVerstecken(n, A::punkte); });
        const TKugelEingabe& k = kugel[static_cast<std::size_t>(n - 1)];
        bei(k.mittelpunktsform, [this, n] { eingabenR3KugelZeigenVerstecken(n, A::vektoren); });
        bei(k.koordinatenform, [this, n] { eingabenR3KugelZeigenVerstecken(n, A::koord); });
        bei(k.punkte, [this, n] { eingabenR3KugelZeigenVerstecken(n, A::punkte); });
        bei(k.mittelpunktPunkt, [this, n] { eingabenR3KugelZeigenVerstecken(n, A::vektorPunkt); });
        const TKreisEingabe& c = kreis[static_cast<std::size_t>(n - 1)];
        bei(c.mittelpunkt, [this, n] { eingabenR3KreisZeigenVerstecken(n, A::vektoren); });
        bei(c.punkte, [this, n] { eingabenR3KreisZeigenVerstecken(n, A::punkte); });
        bei(c.mittelpunktRichtung, [this, n] { eingabenR3KreisZeigenVerstecken(n, A::vektorPunkt); });
    }
    bei(RadioButtonR3NeckMittelpunkt, [this] { eingabenR3NeckZeigenVerstecken(A::vektoren); });
    bei(RadioButtonR3NeckMittelpunktRichtung, [this] { eingabenR3NeckZeigenVerstecken(A::vektorPunkt); });
    bei(RadioButtonR3AuswahlPunkte, [this] { RadioButtonR3AuswahlPunkteClick(); });
    bei(RadioButtonR3AuswahlSpann, [this] { RadioButtonR3AuswahlSpannClick(); });
    bei(RadioButtonR3VieleckPunkte, [this] {
        StringGridR3VieleckPunkte->setVisible(true);
        StringGridR3VieleckVektoren->setVisible(false);
    });
    bei(RadioButtonR3VieleckVektoren, [this] {
        StringGridR3VieleckPunkte->setVisible(false);
        StringGridR3VieleckVektoren->setVisible(true);
    });

    const TTabUmgebung::TGitterFarbe koepfe = TTabUmgebung::TGitterFarbe::koepfe;
    // findChildren searches all levels below the tab, but only once: a grid created after this
    // call is not connected.
    for (TStringGrid* g : findChildren<TStringGrid*>())
        umgebung.gitterAnschliessen(g, koepfe, true);
}

// ---- Menu ----

void TR3Tab::titelSchreiben(const char* titel)
{
    LabelR3Menue->setText(QString::fromUtf8(titel));
}

void TR3Tab::aufgabeWaehlen(TBerechnungR3 b)
{
    // The widgets have to be there before aktivierenR3 can arrange them, and berechnungR3 has to
    // be set before it, because it takes no argument. An unknown task returns early and leaves the
    // current one selected.
    inhaltAufbauen();
    const TR3Aufgabe* a = r3Aufgabe(b);
    if (!a)
        return;
    berechnungR3 = b;
    aktivierenR3();
    titelSchreiben(a->titel);
}

void TR3Tab::RadioButtonR3AuswahlSpannClick()
{
    const std::pair<B, B> wechsel[] = {{B::prismaDreieckAngebenR3, B::prismaDreieckSpannAngebenR3},
                                       {B::pyramideDreieckAngebenR3, B::pyramideDreieckSpannAngebenR3},
                                       {B::pyramidenStumpfDreieckAngebenR3, B::pyramidenStumpfDreieckSpannAngebenR3}};
    // Replaces the current solid by its twin with spanning vectors, for example the prism from
    // points by the prism from vectors. If the task is not in the left column it stays as it is,
    // and only the display is renewed. The title is read without a test, so each task in the right
    // column needs an entry in the task table.
    for (const auto& [punkte, spann] : wechsel)
        if (berechnungR3 == punkte) {
            berechnungR3 = spann;
            titelSchreiben(r3Aufgabe(spann)->titel);
            break;
        }
    aktivierenR3();
}

void TR3Tab::RadioButtonR3AuswahlPunkteClick()
{
    struct TWechsel {
        B spann;
        B punkte;
        const char* titel;
    };
    // The way back has its own titles, which differ from a look-up in the task table: a title
    // changed there does not appear after this switch unless it is changed here as well.
    const TWechsel wechsel[] = {
        {B::prismaDreieckSpannAngebenR3, B::prismaDreieckAngebenR3,
         "Dreiseitiges Prisma: Grundfläche durch die Punkte P1, P2, P3 - v = Verschiebevektor der Grundfläche"},
        {B::pyramideDreieckSpannAngebenR3, B::pyramideDreieckAngebenR3,
         "Dreiseitige Pyramide: Grundfläche durch die Punkte P1, P2, P3 - P4 = Pyramidenspitze"},
        {B::pyramidenStumpfDreieckSpannAngebenR3, B::pyramidenStumpfDreieckAngebenR3,
         "Dreiseitiger Pyramidenstumpf: Grundfläche durch die Punkte P1, P2, P3 - P4 = virtuelle Pyramidenspitze; "
         "Kürzungsfaktor"}};
    for (const TWechsel& w : wechsel)
        if (berechnungR3 == w.spann) {
            berechnungR3 = w.punkte;
            titelSchreiben(w.titel);
            break;
        }
    aktivierenR3();
}

void TR3Tab::dreiEbenenUebernehmen(const TDreiEbenen& ebenen)
{
    inhaltAufbauen();
    for (std::size_t n = 0; n < 3; ++n) {
        TEbenenEingabe& e = ebene[n];
        // setChecked does not emit clicked, so the handler connected in anschliessen does not run,
        // and the coordinate grid has to be brought up by hand. The coefficients go to row 1,
        // columns 0 to 3, exactly where koeffizientenLesen looks for them.
        e.koordinaten->setChecked(true);
        eingabenR3EbenenZeigenVerstecken(static_cast<int>(n) + 1, A::koord);
        for (std::size_t c = 0; c < 4; ++c)
            e.koordinatenGrid->setCells(static_cast<int>(c), 1, ebenen[n][c]);
    }
    aufgabeWaehlen(B::berechneDreiEbenenR3);
}

// ---- Buttons ----

void TR3Tab::BitBtnR3BerechneClick()
{
    inhaltAufbauen();
    // Everything a former calculation left behind is reset before the task runs: error text,
    // results, objects, the input error flag and the number message. zeichnenMoeglich starts as
    // false, so a task has to set it itself if its result can be drawn. The buttons stay disabled
    // until the task has returned.
    geo().errorText.clear();
    TR3Methoden& m = methoden();
    m.schnittVorhanden = false;
    m.lotVorhanden = false;
    objekteR3Loeschen();
    for (QPushButton* b : {BitBtnR3Berechne, BitBtnR3Zeichne, BitBtnR3Loesungsweg})
        b->setEnabled(false);
    m.zeichnenMoeglich = false;
    eingabeFehlerSetzen(false);
    zahlMeldung = nullptr;
    const TR3Aufgabe* a = r3Aufgabe(berechnungR3);
    if (a) {
        // A calculator that is already set is used as it is. Otherwise one is created on the first
        // calculation and kept; eigeneAufgaben owns it, aufgaben merely points to it.
        if (!aufgaben) {
            if (!eigeneAufgaben)
                eigeneAufgaben = std::make_unique<TCalculator3>();
            aufgaben = eigeneAufgaben.get();
        }
        (aufgaben->*(a->aufgabe))(*this);
    }
    for (QPushButton* b : {BitBtnR3Berechne, BitBtnR3Zeichne, BitBtnR3Loesungsweg})
        b->setEnabled(true);
}

void TR3Tab::BitBtnR3ZeichneClick()
{
    TForm3D& f = fenster();
    // The box is hidden and the scene reset before calculating, because the input readers called
    // by the task show the box again when the objects need it. Doing this afterwards would undo
    // their choice.
    f.GroupBoxEingabeGroessen->setVisible(false);
    szene().objektReset();
    BitBtnR3BerechneClick();
    const TR3Aufgabe* a = r3Aufgabe(berechnungR3);
    // Drawing needs a task with a drawing method, input without errors and a calculation that has
    // declared its result drawable. If one of these is missing, the 3D window is not brought up
    // and only the calculation has taken place.
    if (a && a->zeichnung && !eingabeFehler && methoden().zeichnenMoeglich) {
        f.BitBtnSchliessenClick();
        f.show();
        f.raise();
        f.RadioButtonMitGitter->setChecked(true);
        f.RadioButtonMitKoordinaten->setChecked(true);
        if (a->projektion)
            f.GroupBoxProjektionsArt->setVisible(true);
        f.EditMeldung->clear();
        f.activateWindow();
        (this->*(a->zeichnung))();
    }
    // The mark applies to one drawing. Left standing, it would keep the reader of a second sphere
    // from hiding the box next time.
    methoden().groupboxEingabegroessenSichtbar = false;
}

void TR3Tab::BitBtnR3LoesungswegClick()
{
    // The calculation is repeated so that the steps in geoListe belong to the present input and
    // not to an earlier one.
    BitBtnR3BerechneClick();
    TListe& liste = geo().geoListe;
    if (!vieleckAufgabe(berechnungR3)) {
        loesungswegZeigen(RichEditR3Loesungsweg, liste);
        return;
    }
    memoZeileAnhaengen(MemoR3VieleckLoesungsweg, QString());
    memoZeileAnhaengen(MemoR3VieleckLoesungsweg, QStringLiteral("Erläuterung des Lösungsweges:"));
    // The list is walked with its own cursor, so nothing in the loop may move it. An element that
    // is not a TString still gives an empty line. The lines are appended, so the values or steps
    // already in the memo remain above them.
    for (liste.reset(); !liste.endpos(); liste.advance()) {
        const auto* s = dynamic_cast<const TString*>(liste.getElem());
        memoZeileAnhaengen(MemoR3VieleckLoesungsweg, QString::fromStdString(s ? s->getValue() : std::string()));
    }
}

void TR3Tab::EbenenbewegungClick()
{
    TForm3D& f = fenster();
    // Resets the window and the scene before drawing, as nothing is calculated that would do so.
    // berechnungR3 is not changed, so the task chosen before remains the one the compute button
    // runs.
    f.BitBtnSchliessenClick();
    aktivierenR3();
    f.show();
    f.objekte3DVerstecken();
    f.raise();
    T3DGeometrie& s = szene();
    s.init();
    s.objektReset();
    f.GroupBoxEingabeGroessen->setVisible(false);
    ebenenBewegungzeichnen();
}

// The layout of the analysis tab: on the left, in a scrolling column, the
// function group with the derivative, integral and interval panels, the
// value table, the piecewise and family inputs and the option groups; on
// the right the result memo and the worked solution.

#include "calculus/ui/analysisTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using steuerelemente::beschriftung;
using steuerelemente::benannt;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::radio;
using steuerelemente::spin;

namespace {

// Boxes start unchecked unless the caller passes true for an; here that is done for the drawing
// box of the rewritten term and for the ln(abs) box.
QCheckBox* kreuz(QWidget* parent, const char* name, const QString& text, bool an = false)
{
    return steuerelemente::ankreuzen(parent, name, text, an);
}

// Makes a frameless container whose visibility can be switched as one unit. The layout comes back
// through the reference parameter, already installed on the new widget, so callers pass in a null
// pointer and fill the layout afterwards. Widgets meant to vanish together with the panel must
// have it, or something inside it, as their parent.
QWidget* panel(QWidget* parent, const char* name, QBoxLayout*& layout, bool waagrecht)
{
    auto* p = benannt(new QWidget(parent), name);
    // The two layout classes have no common pointer type that the conditional operator would find
    // by itself. Casting one branch to QBoxLayout* lets the other convert implicitly.
    layout = waagrecht ? static_cast<QBoxLayout*>(new QHBoxLayout(p)) : new QVBoxLayout(p);
    // Without this the style's default margins would indent the panel's rows against the widgets
    // that sit directly in the surrounding column.
    layout->setContentsMargins(0, 0, 0, 0);
    return p;
}

// A group of radio buttons one below the other.
QGroupBox* radioGruppe(QWidget* parent, const char* name, const QString& titel,
                       std::initializer_list<QRadioButton*> knoepfe)
{
    QGroupBox* g = gruppe(parent, name, titel);
    auto* spalte = new QVBoxLayout(g);
    for (QRadioButton* r : knoepfe) {
        r->setParent(g);
        spalte->addWidget(r);
    }
    return g;
}

// The result has no owner until radioGruppe adopts it, so it belongs in such a call and nowhere
// else. Parentless buttons do not exclude each other and adoption unchecks nothing, so exactly one
// button in each list should pass true.
QRadioButton* rb(const char* name, const QString& text, bool an = false)
{
    return radio(nullptr, name, text, an);
}

// The row count includes the heading row. A call with 5 rows gives one fixed heading and 4 rows
// for data, which is why the grids for value pairs and for sections start one row larger than the
// spin edit beside them. No column is fixed, so the first column holds ordinary cells.
TStringGrid* gitter(QWidget* parent, const char* name, int spalten, int zeilen)
{
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    g->setFixedRows(1);
    g->setFixedCols(0);
    return g;
}

} // namespace

// Creates the widgets of the tab and stores the ones needed later in the fields, which are not
// usable before this has run. Each group is built whatever the task is, and none is hidden here.
// The left column grows from top to bottom in the order of the addWidget calls on links, so moving
// such a call moves the group on screen. The inner blocks reuse short names such as g, s, z and p
// for their own group and layouts; check which block you are in before copying a line.
void TAnalysisTab::aufbauen()
{
    LabelAnalysisMenue = aufgabenLabel();
    SpeedButtonAnalysisSpeichern =
        schnellKnopf("SpeedButtonAnalysisSpeichern", QStyle::SP_DialogSaveButton, QStringLiteral("Term speichern"));
    SpeedButtonAnalysisOeffnen =
        schnellKnopf("SpeedButtonAnalysisOeffnen", QStyle::SP_DialogOpenButton, QStringLiteral("Term öffnen"));
    BitBtnAnalysisBerechne = tabKnopf("BitBtnAnalysisBerechne", QStringLiteral("Berechne"));
    BitBtnAnalysisZeichne = tabKnopf("BitBtnAnalysisZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnAnalysisLoesungsweg = tabKnopf("BitBtnAnalysisLoesungsweg", QStringLiteral("Lösungsweg"));

    QWidget* w = inhalt();
    // The content widget gets its one layout here. A widget can hold just one, so this must not
    // run a second time on the same content widget.
    auto* raster = new QHBoxLayout(w);
    raster->setContentsMargins(0, 0, 0, 0);

    auto* rollen = new QScrollArea(w);
    // The scroll area then stretches the column to the width of the viewport, so the edits grow
    // with the window, and scrolls once the column needs more room than there is. Without it the
    // column would stay at its own preferred size.
    rollen->setWidgetResizable(true);
    // Has no parent yet because setWidget hands it to the scroll area further down, which then
    // owns it together with the groups created under l.
    auto* linksFlaeche = new QWidget;
    auto* links = new QVBoxLayout(linksFlaeche);
    QWidget* l = linksFlaeche;

    // The function group.
    GroupBoxFunktion = gruppe(l, "GroupBoxFunktion", QString());
    {
        auto* spalte = new QVBoxLayout(GroupBoxFunktion);
        QWidget* g = GroupBoxFunktion;
        // A row layout has no widget of its own. The addLayout call makes spalte its owner, while
        // the edits belong to g, which is passed to them explicitly.
        auto* zeile = new QHBoxLayout;
        LabeledEditFunktion = edit(g, "LabeledEditFunktion", QStringLiteral("Eingabe Funktionsterm"), QString());
        LabeledEditFunktionsvariable =
            edit(g, "LabeledEditFunktionsvariable", QStringLiteral("Funktionsvariable"), QStringLiteral("x"));
        LabeledEditFunktionsvariable->setMaximumWidth(120);
        // With stretch 1 against 0 the term takes the spare width, while the variable field stays
        // narrow and never exceeds 120 pixels.
        zeile->addWidget(LabeledEditFunktion, 1);
        zeile->addWidget(LabeledEditFunktionsvariable);
        spalte->addLayout(zeile);
        auto* vereinfacht = new QHBoxLayout;
        // The trailing true is passed for the fields that show computed terms: the two rewritten
        // terms, the derivatives and the antiderivative. The fields the user fills in go without
        // it.
        LabeledEditVereinfachteFunktion =
            edit(g, "LabeledEditVereinfachteFunktion",
                 QStringLiteral("Evtl. umgeformter Funktionsterm (evtl. nicht allgemeingültig)"), QString(), true);
        CheckBoxVereinfachteFunktion = kreuz(g, "CheckBoxVereinfachteFunktion", QStringLiteral("Zeichnung"), true);
        vereinfacht->addWidget(LabeledEditVereinfachteFunktion, 1);
        // Bottom alignment puts the box level with the lower edge of the labelled edit; otherwise
        // it would be centred over the full height of the row. The derivative and antiderivative
        // rows do the same.
        vereinfacht->addWidget(CheckBoxVereinfachteFunktion, 0, Qt::AlignBottom);
        spalte->addLayout(vereinfacht);
        CheckBoxKennlinien = kreuz(g, "CheckBoxKennlinien", QStringLiteral("Mit Kennlinien bei bes. Punkten"));
        spalte->addWidget(CheckBoxKennlinien);
        LabeledEditWeitereFunktion =
            edit(g, "LabeledEditWeitereFunktion", QStringLiteral("Eingabe weiterer Funktionsterm"), QString());
        spalte->addWidget(LabeledEditWeitereFunktion);
        // An assignment inside the braces stores the button in its field and passes the same
        // pointer on to the group. Groups whose buttons are listed without an assignment set no
        // field for them.
        GroupBoxSpeichernOeffnenAuswahl = radioGruppe(
            g, "GroupBoxSpeichernOeffnenAuswahl", QStringLiteral("Speichern/Öffnen"),
            {RadioButtonTermSpeichernOeffnen = rb("RadioButtonTermSpeichernOeffnen", QStringLiteral("Term"), true),
             RadioButtonWeitererTermSpeichernOeffnen =
                 rb("RadioButtonWeitererTermSpeichernOeffnen", QStringLiteral("WeitererTerm"))});
        spalte->addWidget(GroupBoxSpeichernOeffnenAuswahl);
        LabeledEditVereinfachteweitereFunktion =
            edit(g, "LabeledEditVereinfachteweitereFunktion",
                 QStringLiteral("Evtl. umgeformter weiterer Funktionsterm (evtl. nicht allgemeingültig)"), QString(),
                 true);
        spalte->addWidget(LabeledEditVereinfachteweitereFunktion);
        LabeledEditStelle = edit(g, "LabeledEditStelle", QStringLiteral("Stelle"), QString());
        LabeledEditStelle->setMaximumWidth(200);
        spalte->addWidget(LabeledEditStelle);

        // Derivatives.
        auto* ableitungen = new QHBoxLayout;
        LabelAbleitungen = beschriftung(g, "LabelAbleitungen", QStringLiteral("Anzahl der Ableitungen"));
        // The upper limit of 3 matches the three derivative panels built below. Raising it calls
        // for a further panel with its own edit and check box.
        SpinEditAbleitungen = spin(g, "SpinEditAbleitungen", 1, 3, 1);
        ableitungen->addWidget(LabelAbleitungen);
        ableitungen->addWidget(SpinEditAbleitungen);
        ableitungen->addStretch(1);
        spalte->addLayout(ableitungen);
        // Builds one derivative row and returns its panel. The edit and the check box come back
        // through the reference parameters, so the fields themselves are set by the call. Both are
        // children of the panel, which lets a single setVisible on the panel show or hide the
        // whole row. The edit gets an empty caption here.
        const auto ableitungsPanel = [g](const char* name, const char* editName, const char* boxName,
                                         TLabeledEdit*& e, QCheckBox*& c) {
            QBoxLayout* z = nullptr;
            QWidget* p = panel(g, name, z, true);
            e = edit(p, editName, QString(), QString(), true);
            c = kreuz(p, boxName, QStringLiteral("Zeichnung"));
            z->addWidget(e, 1);
            z->addWidget(c, 0, Qt::AlignBottom);
            return p;
        };
        PanelAbleitung1 = ableitungsPanel("PanelAbleitung1", "LabeledEditAbleitung1", "CheckBoxAbleitung1",
                                          LabeledEditAbleitung1, CheckBoxAbleitung1);
        PanelAbleitung2 = ableitungsPanel("PanelAbleitung2", "LabeledEditAbleitung2", "CheckBoxAbleitung2",
                                          LabeledEditAbleitung2, CheckBoxAbleitung2);
        PanelAbleitung3 = ableitungsPanel("PanelAbleitung3", "LabeledEditAbleitung3", "CheckBoxAbleitung3",
                                          LabeledEditAbleitung3, CheckBoxAbleitung3);
        // The order of this list is the order on screen, from the first to the third derivative.
        for (QWidget* p : {PanelAbleitung1, PanelAbleitung2, PanelAbleitung3})
            spalte->addWidget(p);

        // The antiderivative.
        QBoxLayout* iz = nullptr;
        // The panel stacks its parts vertically through iz. All controls down to MemoIntegral are
        // children of the panel or of a group box in it, so hiding the panel hides them in one go.
        PanelIntegral = panel(g, "PanelIntegral", iz, false);
        {
            auto* z = new QHBoxLayout;
            LabeledEditAufleitung = edit(PanelIntegral, "LabeledEditAufleitung",
                                         QStringLiteral("Aufleitung des umgeformten Funktionsterms"), QString(), true);
            CheckBoxAufleitung = kreuz(PanelIntegral, "CheckBoxAufleitung", QStringLiteral("Zeichnung"));
            z->addWidget(LabeledEditAufleitung, 1);
            z->addWidget(CheckBoxAufleitung, 0, Qt::AlignBottom);
            iz->addLayout(z);
            // No field is set for these two buttons; they differ by the names given to rb. Partial
            // integration first is the starting choice.
            GroupBoxIntegrationsReihenfolge = radioGruppe(
                PanelIntegral, "GroupBoxIntegrationsReihenfolge", QStringLiteral("Integrationsreihenfolge"),
                {rb("RadioButtonErstPartiell", QStringLiteral("Partielle Integration - Substitution"), true),
                 rb("RadioButtonErstSubstitution", QStringLiteral("Substitution - Partielle Integration"))});
            iz->addWidget(GroupBoxIntegrationsReihenfolge);
            auto* p = new QHBoxLayout;
            LabelPartiell = beschriftung(PanelIntegral, "LabelPartiell",
                                         QStringLiteral("Maximale Anzahl partieller Integrationen"));
            // Ranges from 1 to 10 and starts at 3, the same as SpinEditAbschnittPartiell for
            // piecewise functions. Keep the two alike when changing one.
            SpinEditPartiell = spin(PanelIntegral, "SpinEditPartiell", 1, 10, 3);
            p->addWidget(LabelPartiell);
            p->addWidget(SpinEditPartiell);
            p->addStretch(1);
            iz->addLayout(p);
            // Each end of the improper integral: infinite or a point.
            GroupBoxUneigentlich = gruppe(PanelIntegral, "GroupBoxUneigentlich",
                                          QStringLiteral("Uneigentliches Integral"));
            auto* enden = new QGridLayout(GroupBoxUneigentlich);
            // Builds one row of the grid for one bound of the integral; zeile is the grid row here
            // and hides the layout of the same name further out. The flag stelleAn decides which
            // of the two buttons starts checked, what the edit contains and whether it is enabled,
            // so these cannot disagree at the start. The capture by reference is fine because the
            // lambda is called just inside this block.
            auto ende = [&](int zeile, const QString& titel, const char* unendlich, const QString& unendlichText,
                            const char* stelle, const char* editName, bool stelleAn) {
                // All four buttons of both rows share one parent, so auto-exclusion alone would
                // allow a single choice among the four. A button group per row keeps the bounds
                // independent: choosing "minus unendlich" below leaves the choice for the upper
                // bound as it is. The buttons join their group before the next row is created, so
                // the checked button of the second row does not uncheck the one in the first.
                auto* knoepfe = new QButtonGroup(GroupBoxUneigentlich);
                QRadioButton* u = radio(GroupBoxUneigentlich, unendlich, unendlichText, !stelleAn);
                QRadioButton* st = radio(GroupBoxUneigentlich, stelle, QStringLiteral("Stelle"), stelleAn);
                knoepfe->addButton(u);
                knoepfe->addButton(st);
                auto* e = benannt(new QLineEdit(GroupBoxUneigentlich), editName);
                // With the two calls below, the lower bound starts as the point 1 and the upper
                // bound as plus infinity. The 0 in the upper edit is therefore disabled at first
                // and becomes available once "Stelle" is chosen there.
                e->setText(stelleAn ? QStringLiteral("1") : QStringLiteral("0"));
                // The point's edit only counts while "Stelle" is chosen.
                e->setEnabled(stelleAn);
                // The signal fires in both directions: choosing infinity unchecks st and so
                // disables the edit again. It is connected after st received its starting state,
                // so that first state does not reach the edit this way and has to be set directly
                // beforehand.
                QObject::connect(st, &QAbstractButton::toggled, e, &QWidget::setEnabled);
                enden->addWidget(new QLabel(titel, GroupBoxUneigentlich), zeile, 0);
                enden->addWidget(u, zeile, 1);
                enden->addWidget(st, zeile, 2);
                enden->addWidget(e, zeile, 3);
            };
            ende(0, QStringLiteral("Untere Grenze:"), "RadioButtonUneigentlichLinksUnendlich",
                 QStringLiteral("minus unendlich"), "RadioButtonUneigentlichLinksStelle", "EditUneigentlichLinksStelle",
                 true);
            ende(1, QStringLiteral("Obere Grenze:"), "RadioButtonUneigentlichRechtsUnendlich",
                 QStringLiteral("plus unendlich"), "RadioButtonUneigentlichRechtsStelle", "EditUneigentlichRechtsStelle",
                 false);
            iz->addWidget(GroupBoxUneigentlich);
            GroupBoxNumerischAlgebraisch = radioGruppe(
                PanelIntegral, "GroupBoxNumerischAlgebraisch", QStringLiteral("Schnittpunkte bestimmen"),
                {rb("RadioButtonAlgebraisch", QStringLiteral("algebraisch"), true),
                 rb("RadioButtonNumerisch", QStringLiteral("numerisch"))});
            iz->addWidget(GroupBoxNumerischAlgebraisch);
            MemoIntegral = benannt(new QPlainTextEdit(PanelIntegral), "MemoIntegral");
            MemoIntegral->setReadOnly(true);
            // A plain text edit expands by default; the limit keeps it to a few lines in the
            // column, and longer text scrolls inside it.
            MemoIntegral->setMaximumHeight(80);
            iz->addWidget(MemoIntegral);
        }
        spalte->addWidget(PanelIntegral);
        auto* kreuze = new QHBoxLayout;
        // These three boxes are children of the function group and not of PanelIntegral, so hiding
        // that panel leaves them visible. They have to be switched one by one.
        CheckBoxAbsAnalysis = kreuz(g, "CheckBoxAbsAnalysis", QStringLiteral("ln(f(x)) ----> ln(abs(f(x)))"), true);
        CheckBoxTrigProdukte = kreuz(g, "CheckBoxTrigProdukte", QStringLiteral("Produkte trig. Funktionen umformen"));
        CheckBoxIntegralMittelwert = kreuz(g, "CheckBoxIntegralMittelwert", QStringLiteral("Mittelwert zeichnen"));
        for (QCheckBox* c : {CheckBoxAbsAnalysis, CheckBoxTrigProdukte, CheckBoxIntegralMittelwert})
            kreuze->addWidget(c);
        kreuze->addStretch(1);
        spalte->addLayout(kreuze);

        // The interval.
        QBoxLayout* gz = nullptr;
        PanelIntervallGrenzen = panel(g, "PanelIntervallGrenzen", gz, true);
        LabeledEditLinkeGrenze =
            edit(PanelIntervallGrenzen, "LabeledEditLinkeGrenze", QStringLiteral("Linke Grenze"), QString());
        LabeledEditRechteGrenze =
            edit(PanelIntervallGrenzen, "LabeledEditRechteGrenze", QStringLiteral("Rechte Grenze"), QString());
        gz->addWidget(LabeledEditLinkeGrenze);
        gz->addWidget(LabeledEditRechteGrenze);
        gz->addStretch(1);
        spalte->addWidget(PanelIntervallGrenzen);

        // The edit and the three buttons go straight into the layout without being stored in
        // fields. The buttons need no button group, since they are the only radio buttons with
        // this parent and there is a single choice to make.
        GroupBoxGrenzwert = gruppe(g, "GroupBoxGrenzwert", QStringLiteral("Grenzwert"));
        {
            auto* z = new QHBoxLayout(GroupBoxGrenzwert);
            z->addWidget(edit(GroupBoxGrenzwert, "EditGrenzwert", QStringLiteral("Stelle"), QString()));
            z->addWidget(radio(GroupBoxGrenzwert, "RadioButtonGrenzwert", QStringLiteral("gegen"), true));
            z->addWidget(radio(GroupBoxGrenzwert, "RadioButtonUnendlich", QStringLiteral("gegen unendlich")));
            z->addWidget(radio(GroupBoxGrenzwert, "RadioButtonMinusUnendlich", QStringLiteral("gegen minus unendlich")));
        }
        spalte->addWidget(GroupBoxGrenzwert);
        // As with the limit group, neither edit is stored in a field here; the names passed to
        // edit tell the first point from the second.
        GroupBoxSekante = gruppe(g, "GroupBoxSekante", QStringLiteral("Sekante"));
        {
            auto* z = new QHBoxLayout(GroupBoxSekante);
            z->addWidget(edit(GroupBoxSekante, "LabeledEditSekante1", QStringLiteral("1. Sekantenschnittstelle"), QString()));
            z->addWidget(edit(GroupBoxSekante, "LabeledEditSekante2", QStringLiteral("2. Sekantenschnittstelle"), QString()));
        }
        spalte->addWidget(GroupBoxSekante);
    }
    links->addWidget(GroupBoxFunktion);

    // The value table.
    GroupBoxWertetabelle = gruppe(l, "GroupBoxWertetabelle", QStringLiteral("Wertetabelle"));
    {
        auto* z = new QHBoxLayout(GroupBoxWertetabelle);
        LabeledEditWertetabelleVon = edit(GroupBoxWertetabelle, "LabeledEditWertetabelleVon", QStringLiteral("Von"), QString());
        LabeledEditWertetabelleBis = edit(GroupBoxWertetabelle, "LabeledEditWertetabelleBis", QStringLiteral("Bis"), QString());
        LabeledEditWertetabelleSchritt =
            edit(GroupBoxWertetabelle, "LabeledEditWertetabelleSchritt", QStringLiteral("Schrittweite"), QString());
        z->addWidget(LabeledEditWertetabelleVon);
        z->addWidget(LabeledEditWertetabelleBis);
        z->addWidget(LabeledEditWertetabelleSchritt);
    }
    links->addWidget(GroupBoxWertetabelle);
    QBoxLayout* wz = nullptr;
    // The table sits in a panel beside the input group and not inside it, so the inputs and the
    // finished table can be shown or hidden independently.
    PanelWertetabelle = panel(l, "PanelWertetabelle", wz, false);
    StringGridWertetabelle = gitter(PanelWertetabelle, "StringGridWertetabelle", 2, 2);
    StringGridWertetabelle->setMinimumHeight(160);
    wz->addWidget(StringGridWertetabelle);
    links->addWidget(PanelWertetabelle);

    // Piecewise functions.
    GroupBoxAbschnittsweise = gruppe(l, "GroupBoxAbschnittsweise", QString());
    {
        auto* s = new QVBoxLayout(GroupBoxAbschnittsweise);
        QWidget* g = GroupBoxAbschnittsweise;
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(beschriftung(g, "LabelAbschnittAnzahl", QStringLiteral("Anzahl der Teilfunktionen")));
        // Starts at 2 sections out of at most 8, in step with the two grids below, which start
        // with 3 rows: one heading and 2 sections. Change the starting value and the row counts
        // together.
        SpinEditAbschnitt = spin(g, "SpinEditAbschnitt", 1, 8, 2);
        kopf->addWidget(SpinEditAbschnitt);
        BitBtnAbschnittLoeschen = knopf(g, "BitBtnAbschnittLoeschen", QStringLiteral("Löschen"));
        kopf->addWidget(BitBtnAbschnittLoeschen);
        kopf->addStretch(1);
        s->addLayout(kopf);
        // Empty at this point, like LabelTeileAnz further down; the layout just reserves the place
        // for the text.
        LabelIntervallgrenzen = beschriftung(g, "LabelIntervallgrenzen", QString());
        s->addWidget(LabelIntervallgrenzen);
        auto* gitterZeile = new QHBoxLayout;
        // The number column is a separate grid next to the entry grid. Both are created with the
        // same row count, and whatever changes one has to change the other, or the numbers no
        // longer stand beside their sections.
        StringGridAbschnittNummer = gitter(g, "StringGridAbschnittNummer", 1, 3);
        StringGridAbschnittNummer->setMaximumWidth(50);
        StringGridAbschnitt = gitter(g, "StringGridAbschnitt", 3, 3);
        StringGridAbschnitt->setMinimumHeight(140);
        gitterZeile->addWidget(StringGridAbschnittNummer);
        gitterZeile->addWidget(StringGridAbschnitt, 1);
        s->addLayout(gitterZeile);
        auto* teile = new QHBoxLayout;
        LabelTeileAnz = beschriftung(g, "LabelTeileAnz", QString());
        SpinEditTeileAnz = spin(g, "SpinEditTeileAnz", 2, 5000, 50);
        LabelAbschnittPartiell = beschriftung(g, "LabelAbschnittPartiell",
                                              QStringLiteral("Maximale Anzahl partieller Integrationen"));
        SpinEditAbschnittPartiell = spin(g, "SpinEditAbschnittPartiell", 1, 10, 3);
        // A braced list in a range loop needs one element type. Labels and spin edits have
        // different ones, so each is cast to QWidget* explicitly. The loops over panels or buttons
        // of a single type do without the casts.
        for (QWidget* x : {static_cast<QWidget*>(LabelTeileAnz), static_cast<QWidget*>(SpinEditTeileAnz),
                           static_cast<QWidget*>(LabelAbschnittPartiell),
                           static_cast<QWidget*>(SpinEditAbschnittPartiell)})
            teile->addWidget(x);
        teile->addStretch(1);
        s->addLayout(teile);
    }
    links->addWidget(GroupBoxAbschnittsweise);

    // Curve families and value pairs.
    GroupBoxScharFunktionWertepaare = gruppe(l, "GroupBoxScharFunktionWertepaare", QString());
    {
        auto* s = new QVBoxLayout(GroupBoxScharFunktionWertepaare);
        QWidget* g = GroupBoxScharFunktionWertepaare;
        GroupBoxScharFunktionWertepaareAuswahl = radioGruppe(
            g, "GroupBoxScharFunktionWertepaareAuswahl", QStringLiteral("Auswahl"),
            {RadioButtonScharFunktionWertepaare =
                 rb("RadioButtonScharFunktionWertepaare", QStringLiteral("Schar und Wertepaare"), true),
             RadioButtonWertePaare = rb("RadioButtonWertePaare", QStringLiteral("nur Wertepaare"))});
        s->addWidget(GroupBoxScharFunktionWertepaareAuswahl);
        auto* z = new QHBoxLayout;
        LabeledEditFunktionSchar = edit(g, "LabeledEditFunktionSchar", QStringLiteral("Funktionsterm"), QString());
        LabeledEditFunktionsvariableSchar =
            edit(g, "LabeledEditFunktionsvariableSchar", QStringLiteral("Funktionsvariable"), QStringLiteral("x"));
        LabeledEditFunktionsvariableSchar->setMaximumWidth(120);
        z->addWidget(LabeledEditFunktionSchar, 1);
        z->addWidget(LabeledEditFunktionsvariableSchar);
        s->addLayout(z);
        GroupBoxParameter = gruppe(g, "GroupBoxParameter", QStringLiteral("Parameter"));
        {
            auto* p = new QVBoxLayout(GroupBoxParameter);
            auto* k = new QHBoxLayout;
            k->addWidget(beschriftung(GroupBoxParameter, "LabelParameterAnz", QStringLiteral("Anzahl Parameter")));
            SpinEditParameterAnz = spin(GroupBoxParameter, "SpinEditParameterAnz", 1, 4, 1);
            k->addWidget(SpinEditParameterAnz);
            k->addStretch(1);
            p->addLayout(k);
            StringGridParameter = gitter(GroupBoxParameter, "StringGridParameter", 4, 2);
            StringGridParameter->setMinimumHeight(90);
            p->addWidget(StringGridParameter);
        }
        s->addWidget(GroupBoxParameter);
        GroupBoxScharauswahl = radioGruppe(
            g, "GroupBoxScharauswahl", QStringLiteral("Zeichnen"),
            {rb("RadioButtonAlleScharkurven", QStringLiteral("Alle zusammen"), true),
             rb("RadioButtonEinzelneScharkurven", QStringLiteral("Einzeln"))});
        s->addWidget(GroupBoxScharauswahl);
        GroupBoxScharFunktionEingabeWertepaare =
            gruppe(g, "GroupBoxScharFunktionEingabeWertepaare", QStringLiteral("Wertepaare"));
        {
            auto* p = new QVBoxLayout(GroupBoxScharFunktionEingabeWertepaare);
            // This w hides the outer one, the content widget of the tab, until the block ends. The
            // controls here belong to the value pair group, whereas the right column below uses
            // the outer w again.
            QWidget* w = GroupBoxScharFunktionEingabeWertepaare;
            auto* k = new QHBoxLayout;
            k->addWidget(beschriftung(w, "LabelWertepaare", QStringLiteral("Anzahl")));
            // Allows 2 to 50 pairs and starts at 4. The grid below is created with 5 rows to
            // match, the heading and 4 pairs, so the two starting values have to be changed
            // together.
            SpinEditWertepaare = spin(w, "SpinEditWertepaare", 2, 50, 4);
            k->addWidget(SpinEditWertepaare);
            BitBtnWertePaareLoeschen = knopf(w, "BitBtnWertePaareLoeschen", QStringLiteral("Löschen"));
            BitBtnWertepaareSpeichern = knopf(w, "BitBtnWertepaareSpeichern", QStringLiteral("Speichern"));
            BitBtnWertePaareOeffnen = knopf(w, "BitBtnWertePaareOeffnen", QStringLiteral("Öffnen"));
            for (QWidget* b : {BitBtnWertePaareLoeschen, BitBtnWertepaareSpeichern, BitBtnWertePaareOeffnen})
                k->addWidget(b);
            k->addStretch(1);
            p->addLayout(k);
            StringGridWertepaare = gitter(w, "StringGridWertepaare", 2, 5);
            StringGridWertepaare->setMinimumHeight(140);
            p->addWidget(StringGridWertepaare);
        }
        s->addWidget(GroupBoxScharFunktionEingabeWertepaare);
    }
    links->addWidget(GroupBoxScharFunktionWertepaare);

    // Numerical integration.
    GroupBoxTeilintervalle = gruppe(l, "GroupBoxTeilintervalle", QStringLiteral("Anzahl/Breite Sehnentrapeze"));
    {
        auto* s = new QGridLayout(GroupBoxTeilintervalle);
        QWidget* g = GroupBoxTeilintervalle;
        SpinEditTeilintervalle = spin(g, "SpinEditTeilintervalle", 2, 10000, 5000);
        // The caption states the permitted range for the user. The starting text 0,1 lies inside
        // it and is written with a decimal comma, like the caption.
        LabeledEditBreiteSehnentrapeze =
            edit(g, "LabeledEditBreiteSehnentrapeze", QStringLiteral("(0,000001 bis 1)"), QStringLiteral("0,1"));
        // The five summation rules are direct children of this group and therefore exclude each
        // other, although the grid spreads them over several rows. The trapezoid rule is the
        // starting choice.
        RadioButtonSehnenTrapeze = radio(g, "RadioButtonSehnenTrapeze", QStringLiteral("Trapezsumme "), true);
        RadioButtonSimpson = radio(g, "RadioButtonSimpson", QStringLiteral("Simpson-Summe"));
        RadioButtonLinkeRechtecke = radio(g, "RadioButtonLinkeRechtecke", QStringLiteral("Linkssumme"));
        RadioButtonRechteRechtecke = radio(g, "RadioButtonRechteRechtecke", QStringLiteral("Rechtssumme"));
        RadioButtonMittenrechtecke = radio(g, "RadioButtonMittenrechtecke", QStringLiteral("Mittensumme"));
        s->addWidget(SpinEditTeilintervalle, 0, 0);
        s->addWidget(LabeledEditBreiteSehnentrapeze, 0, 1);
        s->addWidget(RadioButtonSehnenTrapeze, 1, 0);
        s->addWidget(RadioButtonSimpson, 1, 1);
        s->addWidget(RadioButtonLinkeRechtecke, 2, 0);
        s->addWidget(RadioButtonRechteRechtecke, 2, 1);
        s->addWidget(RadioButtonMittenrechtecke, 3, 0);
    }
    links->addWidget(GroupBoxTeilintervalle);

    // Options.
    GroupBoxOptionAnalysis = gruppe(l, "GroupBoxOptionAnalysis", QStringLiteral("Option"));
    {
        auto* s = new QVBoxLayout(GroupBoxOptionAnalysis);
        CheckBoxBinomAnalysis =
            kreuz(GroupBoxOptionAnalysis, "CheckBoxBinomAnalysis", QStringLiteral("(a+b)^n auflösen für n<=9"));
        CheckBoxHyperbolischAnalysis = kreuz(GroupBoxOptionAnalysis, "CheckBoxHyperbolischAnalysis",
                                             QStringLiteral("Definition sinh/cosh anwenden"));
        s->addWidget(CheckBoxBinomAnalysis);
        s->addWidget(CheckBoxHyperbolischAnalysis);
    }
    GroupBoxAnalysisZahlAusgabeWahl = radioGruppe(
        l, "GroupBoxAnalysisZahlAusgabeWahl", QStringLiteral("Ausgabe von Zahlen"),
        {RadioButtonAnalysisAusgabeDezimalzahl =
             rb("RadioButtonAnalysisAusgabeDezimalzahl", QStringLiteral("als Dezimalzahlen"), true),
         RadioButtonAnalysisAusgabeBruch = rb("RadioButtonAnalysisAusgabeBruch", QStringLiteral("als Brüche (wenn möglich)"))});
    GroupBoxFunktionTermUmformen = radioGruppe(
        l, "GroupBoxFunktionTermUmformen", QStringLiteral("Funktionsterm"),
        {RadioButtonFunktionTermUmformen = rb("RadioButtonFunktionTermUmformen", QStringLiteral("Umformen"), true),
         RadioButtonFunktionTermNichtUmformen =
             rb("RadioButtonFunktionTermNichtUmformen", QStringLiteral("Nicht Umformen"))});
    GroupBoxHebbar = radioGruppe(
        l, "GroupBoxHebbar", QStringLiteral("Hebbare Lücken zeichnen"),
        {RadioButtonHebbarJaAlgebraisch =
             rb("RadioButtonHebbarJaAlgebraisch", QStringLiteral("Ja (algebraisch ermittelt)"), true),
         RadioButtonHebbarJaNumerisch = rb("RadioButtonHebbarJaNumerisch", QStringLiteral("Ja (numerisch ermittelt)")),
         RadioButtonHebbarnein = rb("RadioButtonHebbarnein", QStringLiteral("Nein"))});
    GroupBoxAsymptote = radioGruppe(
        l, "GroupBoxAsymptote", QStringLiteral("Asymptote"),
        {RadioButtonAsymptoteZeichnen = rb("RadioButtonAsymptoteZeichnen", QStringLiteral("Zeichnen"), true),
         RadioButtonAsymptoteNichtZeichnen = rb("RadioButtonAsymptoteNichtZeichnen", QStringLiteral("Nicht Zeichnen"))});
    // The one radio group here in which the second button starts checked, so rational terms are
    // not merged into one fraction unless the user asks for it.
    GroupBoxBruch = radioGruppe(
        l, "GroupBoxBruch", QStringLiteral("Rationalen Term in einen einzigen Bruch"),
        {RadioButtonBruchJa = rb("RadioButtonBruchJa", QStringLiteral("umwandeln")),
         RadioButtonBruchNein = rb("RadioButtonBruchNein", QStringLiteral("nicht umwandeln"), true)});
    GroupBoxErrechnetePunkte = radioGruppe(
        l, "GroupBoxErrechnetePunkte", QStringLiteral("Errechnete Punkte"),
        {RadioButtonPunkteZeichnen = rb("RadioButtonPunkteZeichnen", QStringLiteral("Zeichnen"), true),
         RadioButtonPunkteNichtZeichnen = rb("RadioButtonPunkteNichtZeichnen", QStringLiteral("Nicht Zeichnen"))});
    // Two columns of option groups: a hidden group takes no room, so the
    // groups a task shows close up without gaps.
    auto* optionenZeile = new QHBoxLayout;
    auto* optionenLinks = new QVBoxLayout;
    auto* optionenRechts = new QVBoxLayout;
    // The seven option groups are divided into four on the left and three on the right. Each
    // appears in exactly one list, because a widget can be managed by one layout at a time.
    for (QGroupBox* g : {GroupBoxOptionAnalysis, GroupBoxFunktionTermUmformen, GroupBoxHebbar, GroupBoxErrechnetePunkte})
        optionenLinks->addWidget(g);
    for (QGroupBox* g : {GroupBoxAnalysisZahlAusgabeWahl, GroupBoxBruch, GroupBoxAsymptote})
        optionenRechts->addWidget(g);
    // The stretch at the end of both columns takes up the difference in height. Without it the
    // groups in the shorter column would be pulled apart or enlarged to fill the row.
    optionenLinks->addStretch(1);
    optionenRechts->addStretch(1);
    // Equal stretch factors share the spare width evenly between the two columns.
    optionenZeile->addLayout(optionenLinks, 1);
    optionenZeile->addLayout(optionenRechts, 1);
    links->addLayout(optionenZeile);
    MemoAnalysisParameter = benannt(new QPlainTextEdit(l), "MemoAnalysisParameter");
    MemoAnalysisParameter->setReadOnly(true);
    memoUmbruchSetzen(MemoAnalysisParameter);
    MemoAnalysisParameter->setMaximumHeight(140);
    links->addWidget(MemoAnalysisParameter);
    // When few groups are visible the resizable scroll area makes the column taller than its
    // contents; this stretch takes the surplus, so the groups stay at the top at their natural
    // height.
    links->addStretch(1);
    // Handed over after the layout has been installed and filled. Qt expects the layout to be set
    // before setWidget is called, as otherwise the contents may not become visible. The scroll
    // area owns linksFlaeche from now on.
    rollen->setWidget(linksFlaeche);

    // Right column: results and the worked solution.
    auto* rechts = new QVBoxLayout;
    GroupBoxAnalysisErgebnisse = gruppe(w, "GroupBoxAnalysisErgebnisse", QStringLiteral("Ergebnisse und Informationen"));
    {
        auto* s = new QVBoxLayout(GroupBoxAnalysisErgebnisse);
        MemoAnalysisErgebnisse = ausgabeMemo(GroupBoxAnalysisErgebnisse, "MemoAnalysisErgebnisse");
        memoUmbruchSetzen(MemoAnalysisErgebnisse);
        s->addWidget(MemoAnalysisErgebnisse);
    }
    groupBoxAnalysisRegelnUndUntersuchung =
        gruppe(w, "groupBoxAnalysisRegelnUndUntersuchung", QStringLiteral("Lösungsweg"));
    {
        auto* s = new QVBoxLayout(groupBoxAnalysisRegelnUndUntersuchung);
        MemoAnalysisLoesungsweg = ausgabeMemo(groupBoxAnalysisRegelnUndUntersuchung, "MemoAnalysisLoesungsweg");
        memoUmbruchSetzen(MemoAnalysisLoesungsweg);
        // The stretch factor gives the spare height to the memo, so the row with the print and
        // copy buttons keeps its natural height below it.
        s->addWidget(MemoAnalysisLoesungsweg, 1);
        auto* z = new QHBoxLayout;
        BitBtnAnalysisLoesungswegDrucken =
            knopf(groupBoxAnalysisRegelnUndUntersuchung, "BitBtnAnalysisLoesungswegDrucken", QStringLiteral("Drucken"));
        BitBtnAnalysisLoesungswegKopieren =
            knopf(groupBoxAnalysisRegelnUndUntersuchung, "BitBtnAnalysisLoesungswegKopieren", QStringLiteral("Kopieren"));
        z->addWidget(BitBtnAnalysisLoesungswegDrucken);
        z->addWidget(BitBtnAnalysisLoesungswegKopieren);
        z->addStretch(1);
        s->addLayout(z);
    }
    // The factors 1 and 2 give the worked solution twice the share of the height: of 600 free
    // pixels, about 200 go to the results and 400 to the solution, as far as the minimum sizes
    // allow.
    rechts->addWidget(GroupBoxAnalysisErgebnisse, 1);
    rechts->addWidget(groupBoxAnalysisRegelnUndUntersuchung, 2);

    // The inputs and the results share the width 5 to 4, so 900 free pixels split into about 500
    // and 400. The order of these two calls puts the inputs on the left.
    raster->addWidget(rollen, 5);
    raster->addLayout(rechts, 4);
}

// The layout of the algebra tab: on the left the input group with the
// output panel, the hints and the option groups; in the middle the result
// memo and the worked solution; on the right the picture of the term tree
// with its buttons.

#include "calculus/ui/algebraTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/memoZeilen.h"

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

using steuerelemente::benannt;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::radio;

namespace {

// A read-only memo of fixed height for hints. The height comes from the font at the time of
// building: with a line spacing of 16 pixels, 9 lines give 9 * 16 + 12 = 156 pixels. Longer text
// has to be scrolled.
QPlainTextEdit* hinweisMemo(QWidget* parent, const char* name, int zeilen)
{
    auto* m = benannt(new QPlainTextEdit(parent), name);
    m->setReadOnly(true);
    m->setFixedHeight(m->fontMetrics().lineSpacing() * zeilen + 12);
    return m;
}

// A memo group with its print and copy buttons below the memo.
QGroupBox* memoGruppe(QWidget* parent, const char* name, const QString& titel, QPlainTextEdit*& memo,
                      const char* memoName, QPushButton*& drucken, const char* druckName, QPushButton*& kopieren,
                      const char* kopierName)
{
    // memo, drucken and kopieren are references to the caller's pointers and are set here, so the
    // tab reaches these controls by member as well as by name.
    QGroupBox* g = gruppe(parent, name, titel);
    auto* spalte = new QVBoxLayout(g);
    memo = ausgabeMemo(g, memoName);
    // The results and the worked steps are sentences, many longer than the
    // column: they wrap, so that a pupil reads them without scrolling
    // sideways.
    memoUmbruchSetzen(memo);
    // The memo alone has a stretch factor, so it takes the extra height while the button row keeps
    // its own.
    spalte->addWidget(memo, 1);
    auto* zeile = new QHBoxLayout;
    drucken = knopf(g, druckName, QStringLiteral("Drucken"));
    kopieren = knopf(g, kopierName, QStringLiteral("Kopieren"));
    zeile->addWidget(drucken);
    zeile->addWidget(kopieren);
    // Takes up the rest of the row and so keeps the two buttons at the left.
    zeile->addStretch(1);
    spalte->addLayout(zeile);
    return g;
}

} // namespace

// Creates the controls and sets the tab's pointers; it connects nothing, and inhaltErstellen does
// the hiding afterwards. The object names are what element searches for, so renaming one here cuts
// off every access by the old name. A new control that should stay hidden until a task is chosen
// must be added to the list in inhaltErstellen.
void TAlgebraTab::aufbauen()
{
    LabelAlgebraMenue = aufgabenLabel();
    SpeedButtonAlgebraSpeichern = schnellKnopf("SpeedButtonAlgebraSpeichern", QStyle::SP_DialogSaveButton,
                                               QStringLiteral("Term/Gleichung/Ungleichung speichern"));
    SpeedButtonAlgebraOeffnen = schnellKnopf("SpeedButtonAlgebraOeffnen", QStyle::SP_DialogOpenButton,
                                             QStringLiteral("Term/Gleichung/Ungleichung öffnen"));
    // Of the four task buttons this is the one that inhaltErstellen leaves visible from the start.
    BitBtnAlgebraBerechne = tabKnopf("BitBtnAlgebraBerechne", QStringLiteral("Berechne"));
    BitBtnAlgebraZeichne = tabKnopf("BitBtnAlgebraZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnAlgebraZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    BitBtnAlgebraLoesungsweg = tabKnopf("BitBtnAlgebraLoesungsweg", QStringLiteral("Lösungsweg"));
    BitBtnAlgebraDemo = tabKnopf("BitBtnAlgebraDemo", QStringLiteral("Demonstration"));

    QWidget* w = inhalt();
    // A box layout: a column whose controls are all hidden takes no room,
    // so the memos or the picture get the width the task leaves free.
    auto* raster = new QHBoxLayout(w);
    raster->setContentsMargins(0, 0, 0, 0);

    // Left column: input, output, hints and options.
    auto* links = new QVBoxLayout;
    // The title is empty at first; beschriftungSetzen can give the group one, as it can change the
    // labels of the edits inside.
    GroupBoxAlgebra = gruppe(w, "GroupBoxAlgebra", QString());
    {
        auto* spalte = new QVBoxLayout(GroupBoxAlgebra);
        // This edit is the one that saving reads and opening fills; the second takes no part in
        // the term files.
        LabeledEditAlgebraEingabeTerm1 =
            edit(GroupBoxAlgebra, "LabeledEditAlgebraEingabeTerm1", QStringLiteral("Eingabe Term"), QString());
        LabeledEditAlgebraEingabeTerm2 =
            edit(GroupBoxAlgebra, "LabeledEditAlgebraEingabeTerm2", QStringLiteral("Eingabe Term"), QString());
        LabeledEditLoesungsVariable = edit(GroupBoxAlgebra, "LabeledEditLoesungsVariable",
                                           QStringLiteral("Lösungsvariable"), QStringLiteral("x"));
        // The term edits may use the full width of the column, while this one stops at 160 pixels.
        LabeledEditLoesungsVariable->setMaximumWidth(160);
        // The two output edits sit in a panel of their own, so one call on "PanelAlgebraAusgabe"
        // hides or shows both.
        PanelAlgebraAusgabe = benannt(new QWidget(GroupBoxAlgebra), "PanelAlgebraAusgabe");
        auto* ausgabe = new QVBoxLayout(PanelAlgebraAusgabe);
        ausgabe->setContentsMargins(0, 0, 0, 0);
        LabeledEditAlgebraErgebnisterm1 =
            edit(PanelAlgebraAusgabe, "LabeledEditAlgebraErgebnisterm1",
                 QStringLiteral("Ausgabe evtl. umgeformter Term"), QString(), true);
        LabeledEditAlgebraErgebnisTerm2 =
            edit(PanelAlgebraAusgabe, "LabeledEditAlgebraErgebnisTerm2", QString(), QString(), true);
        ausgabe->addWidget(LabeledEditAlgebraErgebnisterm1);
        ausgabe->addWidget(LabeledEditAlgebraErgebnisTerm2);
        // The casts give all entries the same type, without which the braced list of mixed
        // pointers would not compile. The order of the list is the order in the column from top to
        // bottom.
        for (QWidget* e : {static_cast<QWidget*>(LabeledEditAlgebraEingabeTerm1),
                           static_cast<QWidget*>(LabeledEditAlgebraEingabeTerm2),
                           static_cast<QWidget*>(LabeledEditLoesungsVariable), PanelAlgebraAusgabe})
            spalte->addWidget(e);
    }
    links->addWidget(GroupBoxAlgebra);
    // The 9 lines are lines on the screen: as the text wraps, a long sentence uses up several of
    // them.
    MemoTerme = hinweisMemo(w, "MemoTerme", 9);
    memoUmbruchSetzen(MemoTerme);
    links->addWidget(MemoTerme);

    GroupBoxOptionenAlgebra = gruppe(w, "GroupBoxOptionenAlgebra", QStringLiteral("Optionen"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxOptionenAlgebra);
        // steuerelemente::ankreuzen is written in full because the plain name would find the tab's
        // own method ankreuzen, which hides the function even though its parameters differ. That
        // is also why it has no using declaration above.
        CheckBoxBinomAlgebra = steuerelemente::ankreuzen(GroupBoxOptionenAlgebra, "CheckBoxBinomAlgebra",
                                         QStringLiteral("(a+b)^n auflösen für n<=9"));
        CheckBoxTeiltermeFaktorisierenAlgebra = steuerelemente::ankreuzen(GroupBoxOptionenAlgebra,
                                                          "CheckBoxTeiltermeFaktorisierenAlgebra",
                                                          QStringLiteral("a+bc+dc=a+c(b+d)"));
        CheckBoxHyperbolischAlgebra = steuerelemente::ankreuzen(GroupBoxOptionenAlgebra, "CheckBoxHyperbolischAlgebra",
                                                QStringLiteral("Definition sinh/cosh anwenden"));
        CheckBoxBruchAlgebra =
            steuerelemente::ankreuzen(GroupBoxOptionenAlgebra, "CheckBoxBruchAlgebra", QStringLiteral("Term in Bruch umwandeln"));
        for (QCheckBox* c : {CheckBoxBinomAlgebra, CheckBoxTeiltermeFaktorisierenAlgebra, CheckBoxHyperbolischAlgebra,
                             CheckBoxBruchAlgebra})
            spalte->addWidget(c);
    }
    MemoBruchAlgebra = hinweisMemo(w, "MemoBruchAlgebra", 2);
    // The text holds one line break, which matches the height of two lines given to the memo.
    MemoBruchAlgebra->setPlainText(
        QStringLiteral("Um bei der Umwandlung des Terms in einen einzigen Bruch vernünftige Ergebnisse\n"
                       "zu erhalten, sollten in Nennern auftretende Exponenten ganzzahlig sein."));
    // Hidden right here because the list in inhaltErstellen does not contain this memo; without
    // this line it would show before any task is chosen.
    MemoBruchAlgebra->setVisible(false);

    GroupBoxTermAuswahl = gruppe(w, "GroupBoxTermAuswahl", QStringLiteral("Zeichnen"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxTermAuswahl);
        // Radio buttons exclude each other among the children of one parent. Each pair therefore
        // has its group box as parent; placed directly on w, choosing a button in one pair would
        // clear the choice in the others. One button of each pair is preset, so a choice exists
        // from the start.
        RadioButtonTerm = radio(GroupBoxTermAuswahl, "RadioButtonTerm", QStringLiteral("Eingegebener Term"), true);
        RadioButtonVereinfachterTerm =
            radio(GroupBoxTermAuswahl, "RadioButtonVereinfachterTerm", QStringLiteral("Umgeformter Term"));
        spalte->addWidget(RadioButtonTerm);
        spalte->addWidget(RadioButtonVereinfachterTerm);
    }
    GroupBoxAlgebraZahlAusgabeWahl = gruppe(w, "GroupBoxAlgebraZahlAusgabeWahl", QStringLiteral("Ausgabe von Zahlen"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxAlgebraZahlAusgabeWahl);
        RadioButtonAlgebraAusgabeBruch = radio(GroupBoxAlgebraZahlAusgabeWahl, "RadioButtonAlgebraAusgabeBruch",
                                               QStringLiteral("als Brüche (nicht immer möglich)"));
        RadioButtonAlgebraAusgabeDezimalzahl = radio(GroupBoxAlgebraZahlAusgabeWahl,
                                                     "RadioButtonAlgebraAusgabeDezimalzahl",
                                                     QStringLiteral("als Dezimalzahlen"), true);
        spalte->addWidget(RadioButtonAlgebraAusgabeBruch);
        spalte->addWidget(RadioButtonAlgebraAusgabeDezimalzahl);
    }
    GroupBoxFaktorisieren = gruppe(w, "GroupBoxFaktorisieren", QStringLiteral("Nach dem Faktorisieren"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxFaktorisieren);
        RadioButtonUmformen = radio(GroupBoxFaktorisieren, "RadioButtonUmformen", QStringLiteral("Umformen"));
        RadioButtonNichtUmformen =
            radio(GroupBoxFaktorisieren, "RadioButtonNichtUmformen", QStringLiteral("Nicht umformen"), true);
        spalte->addWidget(RadioButtonUmformen);
        spalte->addWidget(RadioButtonNichtUmformen);
    }
    // A grid of two rows and two columns, in which each group has its fixed cell: when a task
    // hides one group, the others keep their place instead of moving up.
    auto* optionen = new QGridLayout;
    optionen->addWidget(GroupBoxOptionenAlgebra, 0, 0);
    optionen->addWidget(GroupBoxTermAuswahl, 0, 1);
    optionen->addWidget(GroupBoxAlgebraZahlAusgabeWahl, 1, 0);
    optionen->addWidget(GroupBoxFaktorisieren, 1, 1);
    links->addLayout(optionen);
    links->addWidget(MemoBruchAlgebra);
    // Collects the spare height at the bottom, so the groups stay together at the top when some of
    // them are hidden.
    links->addStretch(1);

    // Middle column: results and the worked solution.
    mitteSpalte = new QWidget(w);
    // Unlike the left column, which is only a layout, this one is a widget, so it can be hidden as
    // a whole and its width goes to the other columns.
    auto* mitte = new QVBoxLayout(mitteSpalte);
    mitte->setContentsMargins(0, 0, 0, 0);
    GroupBoxAlgebraErgebnisse = memoGruppe(mitteSpalte, "GroupBoxAlgebraErgebnisse", QStringLiteral("Ergebnisse und Informationen"),
                                           MemoAlgebraErgebnisse, "MemoAlgebraErgebnisse",
                                           BitBtnMemoAlgebraErgebnisseDrucken, "BitBtnMemoAlgebraErgebnisseDrucken",
                                           BitBtnMemoAlgebraErgebnisseKopieren, "BitBtnMemoAlgebraErgebnisseKopieren");
    groupboxAlgebraRegeln = memoGruppe(mitteSpalte, "groupboxAlgebraRegeln", QStringLiteral("Lösungsweg"), MemoAlgebraLoesungsweg,
                                       "MemoAlgebraLoesungsweg", BitBtnMemoAlgebraLoesungswegDrucken,
                                       "BitBtnMemoAlgebraLoesungswegDrucken", BitBtnMemoAlgebraLoesungswegKopieren,
                                       "BitBtnMemoAlgebraLoesungswegKopieren");
    // The factors 1 and 2 share the height: of 600 pixels the results get about 200 and the worked
    // solution about 400. If one group is hidden, the other takes it all.
    mitte->addWidget(GroupBoxAlgebraErgebnisse, 1);
    mitte->addWidget(groupboxAlgebraRegeln, 2);

    // Right column: the term tree.
    rechteSpalte = new QWidget(w);
    auto* rechts = new QVBoxLayout(rechteSpalte);
    rechts->setContentsMargins(0, 0, 0, 0);
    // The picture gets its 600 by 420 pixels before the view is made from it. If termBild has
    // already created it, this call changes nothing.
    bildAnlegen();
    ImageAlgebra = benannt(new TImageView(bild, rechteSpalte), "ImageAlgebra");
    auto* rollen = new QScrollArea(rechteSpalte);
    // From here on the scroll area owns the view, in place of the column named as its parent
    // above.
    rollen->setWidget(ImageAlgebra);
    // The view keeps its own size and is scrolled. With true the scroll area would fit it to the
    // space available.
    rollen->setWidgetResizable(false);
    // The column may shrink to 360 pixels for the scroll area, which is less than the 600 of the
    // picture; the rest is then reached by scrolling.
    rollen->setMinimumWidth(360);
    rechts->addWidget(rollen, 1);
    auto* baumKnoepfe = new QHBoxLayout;
    // These three buttons lie outside the scroll area, so hiding the picture does not hide them;
    // inhaltErstellen lists them one by one for that reason.
    BitBtnTermBaumLoeschen = knopf(rechteSpalte, "BitBtnTermBaumLoeschen", QStringLiteral("Löschen"), false);
    BitBtnTermBaumLoeschen->setToolTip(QStringLiteral("Baum löschen"));
    BitBtnTermbaumDrucken = knopf(rechteSpalte, "BitBtnTermbaumDrucken", QStringLiteral("Drucken"), false);
    BitBtnTermbaumKopieren = knopf(rechteSpalte, "BitBtnTermbaumKopieren", QStringLiteral("Kopieren"), false);
    for (QPushButton* b : {BitBtnTermBaumLoeschen, BitBtnTermbaumDrucken, BitBtnTermbaumKopieren})
        baumKnoepfe->addWidget(b);
    baumKnoepfe->addStretch(1);
    rechts->addLayout(baumKnoepfe);
    // The scroll area shows and hides with the picture.
    bildRahmen = rollen;

    // The factors 3, 5 and 5 share the width from left to right: 1300 pixels give about 300, 500
    // and 500. With the right column hidden, 800 pixels are split into about 300 and 500.
    raster->addLayout(links, 3);
    raster->addWidget(mitteSpalte, 5);
    raster->addWidget(rechteSpalte, 5);
}

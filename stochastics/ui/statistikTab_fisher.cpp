// Fisher's test on tab Stochastik II: its input group (the four-field
// table of counts, the eight questions, the level) with the table's
// buttons and file, and the buttons of its result group.

#include "stochastics/ui/statistikTab.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using steuerelemente::balken;
using steuerelemente::benannt;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::radio;

// Builds the input group and returns it for the caller to place. Signals and cell texts come
// later, in fisherAnschliessen, which needs the members set here.
QGroupBox* TStatistikTab::fisherGruppeAufbauen(QWidget* inhalt)
{
    QGroupBox* gruppeFisher = gruppe(inhalt, "GroupBoxFisher", QStringLiteral("Test von Fisher"));
    auto* g = new QGridLayout(gruppeFisher);
    StringGridFisher = benannt(new TStringGrid(gruppeFisher), "StringGridFisher");
    // Row 0 and column 0 hold the heads, which leaves 3 by 3 cells: the four counts and their
    // sums.
    StringGridFisher->setColCount(4);
    StringGridFisher->setRowCount(4);
    g->addWidget(StringGridFisher, 0, 0, 1, 3);
    GroupBoxFisherAuswahl = gruppe(gruppeFisher, "GroupBoxFisherAuswahl", QStringLiteral("Test auf"));
    {
        auto* a = new QGridLayout(GroupBoxFisherAuswahl);
        // Each entry refers to the member pointer itself, so the loop can store the new button in
        // it. The order is the case number less one, and fisherFallGewaehlt lists the buttons in
        // the same order; change both together.
        const std::pair<QRadioButton*&, std::pair<const char*, const char*>> knoepfe[] = {
            {RadioButtonFisherA1Links, {"RadioButtonFisherA1Links", "A - bzgl. Merkmal 1 - linksseitig"}},
            {RadioButtonFisherA1Rechts, {"RadioButtonFisherA1Rechts", "A - bzgl. Merkmal 1 - rechtsseitig"}},
            {RadioButtonFisherB1Links, {"RadioButtonFisherB1Links", "B - bzgl. Merkmal 1 - linksseitig"}},
            {RadioButtonFisherB1Rechts, {"RadioButtonFisherB1Rechts", "B - bzgl. Merkmal 1 - rechtsseitig"}},
            {RadioButtonFisherA2links, {"RadioButtonFisherA2links", "A - bzgl. Merkmal 2 - linksseitig"}},
            {RadioButtonFisherA2rechts, {"RadioButtonFisherA2rechts", "A - bzgl. Merkmal 2 - rechtsseitig"}},
            {RadioButtonFisherB2links, {"RadioButtonFisherB2links", "B - bzgl. Merkmal 2 - linksseitig"}},
            {RadioButtonFisherB2rechts, {"RadioButtonFisherB2rechts", "B - bzgl. Merkmal 2 - rechtsseitig"}},
        };
        int i = 0;
        for (const auto& [k, t] : knoepfe) {
            // k is a reference to the member, so the assignment reaches it although the table is
            // const. The first button starts checked, which gives case 1.
            k = radio(GroupBoxFisherAuswahl, t.first, QString::fromUtf8(t.second), i == 0);
            // Fills column by column: entry 5 goes to row 1, column 1. The questions on Merkmal 1
            // thus stand on the left and those on Merkmal 2 on the right.
            a->addWidget(k, i % 4, i / 4);
            ++i;
        }
    }
    g->addWidget(GroupBoxFisherAuswahl, 1, 0, 1, 3);
    g->addWidget(LabeledEditFisher = edit(gruppeFisher, "LabeledEditFisher", QStringLiteral("Signifikanzniveau (bis 0,5)"),
                                          QStringLiteral("0,05")),
                 2, 0, 1, 2);
    // The bar counts hundredths: its start 5 matches the text 0,05 and its end 50 the limit 0,5 in
    // the label. Keep them in step with the division by 100 in wahrscheinlichkeitsBalkenBewegt.
    g->addWidget(ScrollBarFisher = balken(gruppeFisher, "ScrollBarFisher", 50, 5, QStringLiteral("Signifikanzniveau ändern")),
                 2, 2, Qt::AlignBottom);
    g->addWidget(BitBtnFisherLoeschen = knopf(gruppeFisher, "BitBtnFisherLoeschen", QStringLiteral("Löschen")), 3, 0);
    g->addWidget(BitBtnFisherSpeichern = knopf(gruppeFisher, "BitBtnFisherSpeichern", QStringLiteral("Speichern")), 3, 1);
    g->addWidget(BitBtnFisherOeffnen = knopf(gruppeFisher, "BitBtnFisherOeffnen", QStringLiteral("Öffnen")), 3, 2);
    return gruppeFisher;
}

// Adds the print and copy buttons below the solution memo. The result group and its memo must
// already exist.
void TStatistikTab::fisherErgebnisKnoepfe()
{
    MemoFisherLoesungsweg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(BitBtnMemoFisherLoesungswegDrucken =
                         knopf(GroupBoxFisherErgebnis, "BitBtnMemoFisherLoesungswegDrucken", QStringLiteral("Drucken")));
    reihe->addWidget(BitBtnMemoFisherLoesungswegKopieren =
                         knopf(GroupBoxFisherErgebnis, "BitBtnMemoFisherLoesungswegKopieren", QStringLiteral("Kopieren")));
    BitBtnMemoFisherLoesungswegKopieren->setToolTip(QStringLiteral("In die Zwischenablage kopieren"));
    // The cast is unchecked, so the result group must have been given a QVBoxLayout. The row is
    // created without a parent and passes to that layout here.
    static_cast<QVBoxLayout*>(GroupBoxFisherErgebnis->layout())->addLayout(reihe);
}

// Completes the group once inputs and results are built. fisherErgebnisKnoepfe has to run first,
// because the last two connections use the buttons it creates.
void TStatistikTab::fisherAnschliessen()
{
    fisherErgebnisKnoepfe();
    stringGridFisherInit();
    umgebung.gitterAnschliessen(StringGridFisher, TTabUmgebung::TGitterFarbe::koepfe, true);
    connect(BitBtnFisherLoeschen, &QPushButton::clicked, this, &TStatistikTab::BitBtnFisherLoeschenClick);
    connect(BitBtnFisherSpeichern, &QPushButton::clicked, this, &TStatistikTab::BitBtnFisherSpeichernClick);
    connect(BitBtnFisherOeffnen, &QPushButton::clicked, this, &TStatistikTab::BitBtnFisherOeffnenClick);
    // actionTriggered comes from the user's moves, not from setValue, and is emitted before the
    // bar takes its new value. Hence sliderPosition is read; value() would still give the old one.
    connect(ScrollBarFisher, &QScrollBar::actionTriggered, this,
            [this](int) { wahrscheinlichkeitsBalkenBewegt(LabeledEditFisher, ScrollBarFisher->sliderPosition()); });
    connect(BitBtnMemoFisherLoesungswegKopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(MemoFisherLoesungsweg->toPlainText()); });
    connect(BitBtnMemoFisherLoesungswegDrucken, &QPushButton::clicked, this,
            [this] { memoDrucken(MemoFisherLoesungsweg); });
}

// Writes the heads and a worked example. The sums are fixed texts, not calculated here: 17 + 31 =
// 48, 122 + 109 = 231, 17 + 122 = 139, 31 + 109 = 140 and 279 in all. Anyone changing a count must
// change its sums too.
void TStatistikTab::stringGridFisherInit()
{
    // The empty first entry lets the column number serve as the index, whereas the row heads are
    // read at r - 1.
    const char* const kopf[] = {"", "Merkmal 1", "Merkmal 2", "Summe"};
    const char* const zeilen[] = {"Methode A", "Methode B", "Summe"};
    const char* const beispiel[3][3] = {{"17", "31", "48"}, {"122", "109", "231"}, {"139", "140", "279"}};
    for (int c = 1; c < 4; ++c)
        StringGridFisher->setCells(c, 0, QString::fromUtf8(kopf[c]));
    for (int r = 1; r < 4; ++r) {
        StringGridFisher->setCells(0, r, QString::fromUtf8(zeilen[r - 1]));
        for (int c = 1; c < 4; ++c)
            StringGridFisher->setCells(c, r, QString::fromUtf8(beispiel[r - 1][c - 1]));
    }
    // The heads are read in full.
    for (int c = 0; c < 4; ++c)
        StringGridFisher->spalteAnInhaltAnpassen(c, 40);
}

// Gives the chosen question as a number from 1 to 8 in the order in which fisherGruppeAufbauen
// lists the buttons; RadioButtonFisherB2links, at index 6, gives 7. With none checked the result
// is 1.
int TStatistikTab::fisherFallGewaehlt() const
{
    const QRadioButton* const knoepfe[] = {RadioButtonFisherA1Links, RadioButtonFisherA1Rechts, RadioButtonFisherB1Links,
                                           RadioButtonFisherB1Rechts, RadioButtonFisherA2links, RadioButtonFisherA2rechts,
                                           RadioButtonFisherB2links, RadioButtonFisherB2rechts};
    for (int i = 0; i < 8; ++i)
        if (knoepfe[i]->isChecked())
            return i + 1;
    return 1;
}

// Empties the nine cells, sums included; the heads in row 0 and column 0 stay.
void TStatistikTab::BitBtnFisherLoeschenClick()
{
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 4; ++c)
            StringGridFisher->setCells(c, r, QString());
}

// Asks for the file of a four-field table. Cancelling gives no value, which the callers take as
// the end of the action without a message.
std::optional<std::string> TStatistikTab::vierfeldDialog(bool speichern)
{
    QFileDialog dialog(this, QString(), QString(), QStringLiteral("Vierfeldertafel (*.vie)"));
    dialog.setObjectName(speichern ? QStringLiteral("VierfeldSaveDialog") : QStringLiteral("VierfeldOpenDialog"));
    // Qt appends the suffix to a name typed without one: "probe" becomes "probe.vie".
    dialog.setDefaultSuffix(QStringLiteral("vie"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet, opening may not.
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// The path comes through the callable vierfeldDateiWahl; if none is set, the click does nothing,
// just as after a cancelled dialog.
void TStatistikTab::BitBtnFisherSpeichernClick()
{
    const std::optional<std::string> datei = vierfeldDateiWahl ? vierfeldDateiWahl(true) : std::nullopt;
    if (!datei)
        return;
    // The texts are stored as they stand, without checking for numbers. The grid is addressed
    // column first, the table row first: cell (2, 1), 31 in the example, becomes tafel[0][1].
    TTextZeilen tafel;
    for (int r = 1; r < 4; ++r) {
        tafel.emplace_back();
        for (int c = 1; c < 4; ++c)
            tafel.back().push_back(StringGridFisher->cells(c, r).toStdString());
    }
    std::string fehlerText;
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { vierfeldertafelSchreiben(w, tafel); }))
        meldung(fehlerText);
}

// Reads into a local table and touches the grid after both checks have passed, so a failed file
// leaves the shown counts as they were.
void TStatistikTab::BitBtnFisherOeffnenClick()
{
    const std::optional<std::string> datei = vierfeldDateiWahl ? vierfeldDateiWahl(false) : std::nullopt;
    if (!datei)
        return;
    TTextZeilen tafel;
    // Two kinds of failure are kept apart: dateiLaden reports its own through fehlerText, while
    // fehler carries what the table reader found wrong in the content.
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    if (!dateiLaden(*datei, fehlerText, [&](TReader& r) { fehler = vierfeldertafelLesen(r, tafel); })) {
        meldung(fehlerText);
        return;
    }
    if (fehler != TDateiLesefehler::keiner) {
        meldung(dateiLesefehlerText(fehler));
        return;
    }
    // The shift by one skips the heads. The grid is not resized, and the sums come from the file
    // like the counts.
    for (std::size_t r = 0; r < tafel.size(); ++r)
        for (std::size_t c = 0; c < tafel[r].size(); ++c)
            StringGridFisher->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1,
                                       QString::fromStdString(tafel[r][c]));
}

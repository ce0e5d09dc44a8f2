#pragma once

#include "ScreenTour.h"

#include <QObject>

// The two text checks of a tour, as a test class: textsFit (every language
// at the smallest and the largest font size, no text cut) and
// textsTranslated (no text of the program left in English). Each finding
// is reported as a warning line naming its window.
class TourTextsTest final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TourTextsTest)

public:
    explicit TourTextsTest(ScreenTour tour, QObject *parent = nullptr);
    ~TourTextsTest() override;

private slots:
    void textsFit_data();
    void textsFit();
    void textsTranslated_data();
    void textsTranslated();

private:
    ScreenTour m_tour;
};

// main() of a tour's text test.
int runTourTextsTest(int argc, char **argv, const ScreenTour &tour);

// The main window, its menus and boxes read in every language: no text cut
// at the smallest or the largest font size, and none left in English.
#include "MainWindowTour.h"

#include "TourTextsTest.h"

int main(int argc, char **argv)
{
    return runTourTextsTest(argc, argv, mainWindowTour);
}

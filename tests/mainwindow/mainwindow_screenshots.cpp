// Grabs the main window over a small household ledger, its menus, boxes and
// pages, in each interface language, light and dark, at the smallest and the
// largest font size, as PNG files in the folder given as the first argument.
// Run under a real X server: xvfb-run -a ./mainwindow_screenshots out/ [de,ja]
#include "MainWindowTour.h"

int main(int argc, char **argv)
{
    return runScreenshotMatrix(argc, argv, mainWindowTour);
}

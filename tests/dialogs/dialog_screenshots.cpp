// Writes a PNG of every dialog in each interface language, light and dark,
// at the smallest and the largest font size, for checking the look by eye
// under a real X server: xvfb-run -a ./dialog_screenshots out/ [de,ja]
#include "DialogTour.h"

int main(int argc, char **argv)
{
    return runScreenshotMatrix(argc, argv, dialogTour);
}

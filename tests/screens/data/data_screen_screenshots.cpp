// Grabs the windows of the tour in each interface language, light and dark,
// at the smallest and the largest font size, as PNG files in the folder given
// as the first argument. Run under a real X server:
// xvfb-run -a ./data_screen_screenshots out/ [de,ja]
#include "DataTour.h"

int main(int argc, char **argv)
{
    return runScreenshotMatrix(argc, argv, dataTour);
}

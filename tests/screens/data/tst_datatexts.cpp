// The import and reports windows read in every language: no text cut at the smallest or the largest
// font size, and none left in English.
#include "DataTour.h"

#include "TourTextsTest.h"

int main(int argc, char **argv)
{
    return runTourTextsTest(argc, argv, dataTour);
}

// Every dialog read in every language: no text cut at the smallest or the
// largest font size, and none left in English.
#include "DialogTour.h"

#include "TourTextsTest.h"

int main(int argc, char **argv)
{
    return runTourTextsTest(argc, argv, dialogTour);
}

// The preferences and categories windows and the category form read in every language: no text cut at the smallest or the largest
// font size, and none left in English.
#include "SettingsTour.h"

#include "TourTextsTest.h"

int main(int argc, char **argv)
{
    return runTourTextsTest(argc, argv, settingsTour);
}

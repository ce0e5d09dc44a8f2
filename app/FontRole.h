#pragma once

// Text roles a widget asks for instead of a point size. The numbers are what
// widgets keep in their "tavrFontRole" property, so they must stay stable.
namespace FontRole {
enum Value : int {
    Body = 0,
    BodyMedium = 1,
    Small = 2,
    Subtitle = 3,
    SectionTitle = 4,
    PageTitle = 5,
    Display = 6,
    Monospace = 7,
};
} // namespace FontRole

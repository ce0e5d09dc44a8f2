#pragma once

// The program's version, shown to the user and sent with every request.
inline constexpr char AppVersion[] = "1.0.9";
inline constexpr char ProductName[] = "Tavrin Tallyworth";

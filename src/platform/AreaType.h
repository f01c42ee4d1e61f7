#pragma once
// The server form of an area: chosen before an area is read, and the form it is saved in.
// The numbers are those the "Default area type" setting stores.
enum class EAreaType : int { Unset = 0, Smaug = 1, Rom = 2 };

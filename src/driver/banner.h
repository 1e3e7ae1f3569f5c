#pragma once
// The start-up banner and the retry notice of the menus.

class TSessionData;

// The banner with the version, the platform word and the mode name, on the
// first three calls; from the fourth call on one empty line. Returns 0.
int DspBanner();

// "Try it again!" (any language but Japanese) or "もう一度", and a line end.
int DspTryAgain(const TSessionData& session);

// The version text of the banner.
inline constexpr const char* kOrvaneVersionText = "Ver. 4.6.4";

// Tests start from a fresh program state.
void ResetBannerCountForTests();

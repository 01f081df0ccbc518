#pragma once

/// The share (0..1) of advert loads that the ad network stand-in fills from now on.
void SetAdsFill(float fill);

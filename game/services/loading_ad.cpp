/*
 * Lets a loading screen show an interstitial, primary network first; an Ad must already have
 * woken.
 */
#include "game/services/loading_ad.h"

#include "engine/core/registration.h"
#include "game/services/ad.h"

void LoadingAD::Ad_show() { Ad::ad->AdPrimary(); }

static const engine::Registration<LoadingAD> registration("LoadingAD",
                                                          [](auto& c) { c.op("Ad_show", &LoadingAD::Ad_show); });

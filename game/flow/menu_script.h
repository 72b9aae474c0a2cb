#pragma once

#include <string>

#include "engine/core/behaviour.h"

// The main menu's button actions. The links are scene data.
class MenuScript : public engine::Behaviour {
public:
    std::string promo1, promo2, promo3, promo4, promo5, promo6;  // sibling titles' store listings
    std::string developerPage;
    std::string storeListing;  // this game's; also the shared text
    std::string privacyPolicy;

    void Play();
    void OpenPromo1();
    void OpenPromo2();
    void OpenPromo3();
    void OpenPromo4();
    void OpenPromo5();
    void OpenPromo6();
    void MoreGames();
    void Rate();
    void PP();
    void ShareTo();
    void Exit();

private:
    void open(const std::string& link);
    engine::Routine ShareScreenshot();

    bool isProcessing = false;
};

/*
 * Passes a quit request to the platform's application service and registers it as the op "Quit".
 */
#include "game/flow/application_manager.h"

#include "engine/core/registration.h"
#include "engine/platform/application.h"

void ApplicationManager::Quit() { world().service<engine::Application>().quit(); }

static const engine::Registration<ApplicationManager> registration("ApplicationManager", [](auto& c) {
    c.op("Quit", &ApplicationManager::Quit);
});

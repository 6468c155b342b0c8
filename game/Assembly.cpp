/*
 * Wraps a new GameApp in a host, resets the shared state, then sets the locale, folder names,
 * first screen and level chain.
 */
#include "game/Assembly.h"

#include "app/GameApp.h"
#include "app/Globals.h"
#include "app/Languages.h"
#include "engine/media/Assets.h"
#include "engine/media/Store.h"
#include "levels/LevelTable.h"
#include "screens/LevelChain.h"
#include "screens/LoadingScreen.h"

void nameProductFolders() {
  eng::assets::setFolderVariable("CORVALIS_ASSETS");
  eng::Store::get()->setAppFolder("corvalis");
}

void assembleGame(GameApp& app) {
  nameProductFolders();
  app.setFirstScreen(&LoadingScreen::createScene);
  useLevelChain(allLevels());
}

std::unique_ptr<eng::Host> openGame(eng::HostSettings settings) {
  auto app = std::make_unique<GameApp>();
  // Taken before the move below leaves `app` null; assembleGame still needs the object.
  GameApp& game = *app;
  auto host = std::make_unique<eng::Host>(std::move(app), std::move(settings));
  shared::resetAll();
  // `settings` was moved from above, so the locale is read back through the host.
  shared::deviceLocale = host->settings().locale.empty() ? localeFromEnvironment()
                                                          : host->settings().locale;
  assembleGame(game);
  return host;
}

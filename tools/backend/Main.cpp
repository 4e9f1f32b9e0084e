// ember-vale-backend: a stand-in for the studio's backend service, on loopback only. It keeps the saves
// in SQLite, checks request signatures and sessions, signs its answers, and grants administrator rights
// only when started with --admin. With --game-data-dir it points that game's deployment settings at
// itself, so the game talks to it on its next start.
#include "backend/BackendServer.h"

#include "hollowgate/core/Deployment.h"
#include "platform/device/DataDirectory.h"
#include "platform/services/Base64.h"
#include "platform/services/SecureRandom.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

namespace {

backend::BackendServer* running = nullptr;

void OnSignal(int) {
    if (running != nullptr) running->Stop();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"A stand-in for the studio's backend, on 127.0.0.1"};
    int port = 8787;
    std::string database;
    std::string gameDataDir;
    bool admin = false;
    app.add_option("--port", port, "Port on 127.0.0.1 (0 picks a free one)");
    app.add_option("--db", database,
                   "SQLite file for saves and the signing key (default: backend.sqlite in the game's data folder)");
    app.add_option("--game-data-dir", gameDataDir, "Point the game using this data folder at this backend");
    app.add_flag("--admin", admin, "Grant administrator rights to every player");
    CLI11_PARSE(app, argc, argv);

    try {
        const std::filesystem::path gameFolder =
            gameDataDir.empty() ? platform::DataDirectory::DefaultPath() : std::filesystem::path(gameDataDir);
        if (database.empty()) {
            std::filesystem::create_directories(gameFolder);
            database = (gameFolder / "backend.sqlite").string();
        }
        backend::BackendStore store(database);
        auto key = store.Setting("signKey");
        if (!key) {
            // 63 random bytes make an 84-character Base64 text, whose bytes key the signatures.
            key = platform::Base64::Encode(platform::SecureRandom::Generate(63));
            store.SetSetting("signKey", *key);
        }
        backend::BackendService service(store, {*key, admin});
        backend::BackendServer server(service);
        if (!gameDataDir.empty()) {
            auto deployment = Hollowgate::Deployment::LoadOrCreate(gameFolder);
            deployment.signKey = *key;
            deployment.endpoints = {"http://127.0.0.1:" + std::to_string(port)};
            deployment.developmentEndpoint = deployment.endpoints.front();
            deployment.Save(gameFolder);
            std::cout << "The game using " << gameFolder.string() << " now talks to this backend." << std::endl;
        }
        running = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        if (server.Listen(port) < 0) {
            std::cerr << "ember-vale-backend: cannot listen on 127.0.0.1:" << port << std::endl;
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "ember-vale-backend: " << error.what() << std::endl;
        return 1;
    }
}

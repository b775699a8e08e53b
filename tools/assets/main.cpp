// wy_make_assets: builds the game's placeholder asset tree, lists its manifest, measures the
// content rows the art decides into the content data files, or draws contact sheets of the
// built tree for review.
//
//   wy_make_assets --data DIR --assets DIR --packs DIR --voices FILE [--content DIR]
//                  [--cache DIR] [--threads N] [--stamp FILE]
//   wy_make_assets --data DIR --list
//   wy_make_assets --data DIR --write-content CONTENT_DIR
//   wy_make_assets --assets DIR --packs DIR --contact-sheets OUT_DIR [--house H --stage S]
//   wy_make_assets --assets DIR --packs DIR --contact-sheets OUT_DIR --house H[,H...]
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assets/asset_build.h"
#include "tools/assets/contact_sheet.h"
#include "tools/assets/content_update.h"
#include "tools/assets/job_limit.h"
#include "tools/assets/manifest.h"
#include "tools/assets/text.h"

namespace {

int usage() {
    std::cerr << "usage: wy_make_assets --data DIR --assets DIR --packs DIR --voices FILE "
                 "[--content DIR] [--cache DIR] [--threads N] [--stamp FILE]\n"
                 "       wy_make_assets --data DIR --list\n"
                 "       wy_make_assets --data DIR --write-content CONTENT_DIR\n"
                 "       wy_make_assets --assets DIR --packs DIR --contact-sheets OUT_DIR "
                 "[--house H --stage S]\n"
                 "       wy_make_assets --assets DIR --packs DIR --contact-sheets OUT_DIR "
                 "--house H[,H...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list") {
            list = true;
        } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
            args[a.substr(2)] = argv[++i];
        } else {
            return usage();
        }
    }
    try {
        if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0 ||
            !wy::assets::text_init()) {
            std::cerr << "wy_make_assets: SDL2, SDL2_image or the Noto fonts are missing\n";
            return 1;
        }
        if (args.count("contact-sheets") && args.count("assets") && args.count("packs")) {
            std::vector<std::string> written;
            if (args.count("house") && !args.count("stage")) {
                // Every stage of each listed house.
                std::vector<int> houses;
                std::stringstream list_of(args["house"]);
                for (std::string h; std::getline(list_of, h, ',');) houses.push_back(std::stoi(h));
                written = wy::assets::write_house_sheets(args["assets"], args["packs"],
                                                         args["contact-sheets"], houses);
            } else {
                const wy::assets::SheetStage stage{
                    args.count("house") ? std::stoi(args["house"]) : 0,
                    args.count("stage") ? std::stoi(args["stage"]) : 0};
                written = wy::assets::write_contact_sheets(args["assets"], args["packs"],
                                                           args["contact-sheets"], stage);
            }
            for (const std::string& f : written) std::cout << f << "\n";
            return 0;
        }
        if (!args.count("data")) return usage();
        // Broken tables would get art drawn for them: stop before anything is written.
        if (args.count("content")) {
            const std::vector<std::string> problems = wy::assets::content_problems(args["content"]);
            for (const std::string& p : problems) std::cerr << "wy_make_assets: " << p << "\n";
            if (!problems.empty()) return 1;
        }
        const wy::assets::Manifest manifest = wy::assets::build_manifest(args["data"]);
        if (list) {
            std::cout << wy::assets::manifest_json(manifest);
            return 0;
        }
        if (args.count("write-content")) {
            const wy::assets::ContentUpdate update =
                wy::assets::update_content(manifest, args["write-content"]);
            std::cout << "wy_make_assets: " << update.written.rows << " rows of the art written, "
                      << update.written.changed << " of them changed\n";
            for (const std::string& problem : update.problems) {
                std::cerr << "wy_make_assets: " << problem << "\n";
            }
            return update.problems.empty() ? 0 : 1;
        }
        if (!args.count("assets") || !args.count("packs") || !args.count("voices")) return usage();
        const auto start = std::chrono::steady_clock::now();
        // Without --threads, as many threads as the running build may have jobs.
        wy::assets::BuildOptions options{
            args["assets"], args["packs"], args["voices"], args["cache"],
            args.count("threads") ? std::stoi(args["threads"]) : wy::assets::build_job_limit()};
        const wy::assets::BuildReport report = wy::assets::build_assets(manifest, options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "wy_make_assets: " << report.files << " files, assets "
                  << report.asset_bytes / 1024 << " KiB, packs " << report.pack_bytes / 1024
                  << " KiB, " << seconds << " s\n";
        if (args.count("stamp")) std::ofstream(args["stamp"]) << "done\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "wy_make_assets: " << e.what() << "\n";
        return 1;
    }
}

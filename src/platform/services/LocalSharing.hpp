#pragma once
// The desktop's sharing: captures through the render system and writes into
// the data folder. The desktop has no share sheet: share() logs where the
// picture is, keeps the request (shares(), for tests and the state dump) and
// returns false.

#include "platform/services/Sharing.hpp"

#include <vector>

namespace platform {

class RenderSystem;

class LocalSharing : public Sharing {
public:
    struct Request {
        std::string file, text, subject;
    };

    LocalSharing(RenderSystem& render, std::filesystem::path dataFolder);

    std::filesystem::path dataFolder() const override { return dataFolder_; }
    Image captureScreen() override;
    bool writePng(const Image& image, const std::filesystem::path& file) override;
    bool share(const std::filesystem::path& file, const std::string& text, const std::string& subject) override;

    const std::vector<Request>& shares() const { return shares_; }

private:
    RenderSystem& render_;
    std::filesystem::path dataFolder_;
    std::vector<Request> shares_;
};

} // namespace platform

#pragma once
// A disk that fills up: a small tmpfs mounted on a fresh folder, which only
// root may mount. Tests of a full disk skip themselves elsewhere.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

class SmallDisk {
public:
    explicit SmallDisk(std::size_t kibibytes = 256) {
        char folder[] = "/tmp/velorin-small-disk-XXXXXX";
        if (geteuid() != 0 || mkdtemp(folder) == nullptr) return;
        path_ = folder;
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        mounted_ = mount("tmpfs", folder, "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty()) rmdir(path_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Fills the disk with a file of its own, then frees `leftBytes` of it, so
    // that a write of more than that fails part of the way.
    void Fill(std::size_t leftBytes = 0) {
        const std::string filler = Path(".filler");
        const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::vector<char> block(4096, 'f');
        std::size_t size = 0;
        for (long written; (written = write(descriptor, block.data(), block.size())) > 0;)
            size += static_cast<std::size_t>(written);
        fsync(descriptor);
        close(descriptor);
        if (leftBytes > 0 && truncate(filler.c_str(), static_cast<off_t>(size > leftBytes ? size - leftBytes : 0)) != 0)
            path_.clear();  // a disk that cannot be made ready is no disk to test on
    }

private:
    std::string path_;
    bool mounted_ = false;
};

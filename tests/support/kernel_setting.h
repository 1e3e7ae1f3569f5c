#pragma once
// A kernel setting (a file under /proc/sys) changed for a test and put back
// when it ends (Linux). Only root may change one: Usable() says whether the
// change was made, Why() why not.

#include <fstream>
#include <string>

namespace test_support {

class KernelSetting {
public:
    KernelSetting(std::string file, const std::string& value) : file_(std::move(file))
    {
        std::ifstream in(file_);
        if (!std::getline(in, old_)) {
            why_ = file_ + " cannot be read";
            return;
        }
        if (!Set(value)) why_ = file_ + " cannot be written (not root?)";
    }
    ~KernelSetting()
    {
        if (why_.empty()) Set(old_);
    }
    KernelSetting(const KernelSetting&) = delete;
    KernelSetting& operator=(const KernelSetting&) = delete;

    bool Usable() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    bool Set(const std::string& value) const
    {
        std::ofstream out(file_);
        out << value << '\n';
        out.flush();
        return static_cast<bool>(out);
    }

    std::string file_;
    std::string old_;
    std::string why_;
};

}  // namespace test_support

// Runs the page's reader on every input of a corpus, as libFuzzer runs it on each input it
// makes, so that any build can hold the reader to its promises (watch_fuzz.cpp) on the inputs
// kept in the tree.
//
//   watch_replay FOLDER_OR_FILE...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int at = 1; at < argc; ++at) {
    const std::filesystem::path given(argv[at]);
    if (std::filesystem::is_directory(given)) {
      for (const auto& entry : std::filesystem::directory_iterator(given)) {
        inputs.push_back(entry.path());
      }
    } else {
      inputs.push_back(given);
    }
  }
  if (inputs.empty()) {
    std::cerr << "watch_replay: no input to replay\n";
    return 1;
  }
  std::sort(inputs.begin(), inputs.end());
  for (const auto& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      std::cerr << "watch_replay: cannot open " << input << '\n';
      return 1;
    }
    const std::vector<char> read{std::istreambuf_iterator<char>(file),
                                 std::istreambuf_iterator<char>()};
    // In a block of exactly its size, as libFuzzer hands an input over, so that a sanitizer sees
    // a read past its end: a vector's spare capacity would hide it.
    const auto bytes = std::make_unique<std::uint8_t[]>(read.size());
    std::copy(read.begin(), read.end(), bytes.get());
    std::cout << input.filename().string() << '\n';
    LLVMFuzzerTestOneInput(bytes.get(), read.size());
  }
  std::cout << inputs.size() << " inputs held every promise\n";
}

#include <cstdio>

int main() {
  std::puts("Nothing to play yet.");
  return 0;
}

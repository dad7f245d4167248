#pragma once

// Die Prüfungen des Kerns nutzen einige Algorithmen aus std::ranges, die der libc++ von
// emscripten 3.1.6 noch fehlen. Nur für den Bau der Prüfungen als WebAssembly, vor jeder Datei
// eingebunden; dieselben Aufrufe, über die alten Algorithmen.
#include <algorithm>
#include <functional>
#include <iterator>

#if defined(__EMSCRIPTEN__) && !defined(__cpp_lib_ranges)
namespace std::ranges {
struct TGleich {
  template <class T>
  T&& operator()(T&& t) const {
    return static_cast<T&&>(t);
  }
};
template <class R, class T, class Proj = TGleich>
auto find(R&& r, const T& w, Proj p = {}) {
  return std::find_if(std::begin(r), std::end(r),
                      [&](const auto& x) { return std::invoke(p, x) == w; });
}
template <class R, class P>
auto find_if(R&& r, P p) {
  return std::find_if(std::begin(r), std::end(r), p);
}
template <class R, class T>
auto count(R&& r, const T& w) {
  return std::count(std::begin(r), std::end(r), w);
}
struct TGleichheit {
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return a == b;
  }
};
template <class A, class B, class Pred = TGleichheit, class PA = TGleich, class PB = TGleich>
bool equal(A&& a, B&& b, Pred p = {}, PA pa = {}, PB pb = {}) {
  return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
                    [&](const auto& x, const auto& y) {
                      return std::invoke(p, std::invoke(pa, x), std::invoke(pb, y));
                    });
}
template <class R, class V = std::less<>>
auto max_element(R&& r, V v = {}) {
  return std::max_element(std::begin(r), std::end(r), v);
}
template <class R>
auto adjacent_find(R&& r) {
  return std::adjacent_find(std::begin(r), std::end(r));
}
struct TSortiere {
  template <class R, class V = std::less<>>
  void operator()(R&& r, V v = {}) const {
    std::sort(std::begin(r), std::end(r), v);
  }
};
inline constexpr TSortiere sort{};
}  // namespace std::ranges
#endif

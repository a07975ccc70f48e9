// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// News that any number of listeners may follow: a model tells whoever watches it,
// and a listener that goes away takes its subscription with it.

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace comun {

// Keeps a listener subscribed for as long as it lives.
class Suscripcion {
 public:
  Suscripcion() = default;
  explicit Suscripcion(std::function<void()> baja) : baja_(std::move(baja)) {}
  Suscripcion(Suscripcion&& otra) noexcept : baja_(std::exchange(otra.baja_, {})) {}
  Suscripcion& operator=(Suscripcion&& otra) noexcept {
    if (this != &otra) {
      termina();
      baja_ = std::exchange(otra.baja_, {});
    }
    return *this;
  }
  Suscripcion(const Suscripcion&) = delete;
  Suscripcion& operator=(const Suscripcion&) = delete;
  ~Suscripcion() { termina(); }

  void termina() {
    if (baja_) std::exchange(baja_, {})();
  }

 private:
  std::function<void()> baja_;
};

template <typename... Args>
class Aviso {
 public:
  using Oyente = std::function<void(Args...)>;

  Aviso() = default;
  // Listeners belong to the object watched: a copy starts with none.
  Aviso(const Aviso&) : Aviso() {}
  // Nothing is copied, so assigning an object to itself loses nothing.
  Aviso& operator=(const Aviso&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

  // The subscription outliving the news is harmless: it then removes nothing.
  [[nodiscard]] Suscripcion escucha(Oyente oyente) {
    const int id = siguiente_++;
    oyentes_->emplace(id, std::move(oyente));
    return Suscripcion([id, oyentes = std::weak_ptr<Oyentes>(oyentes_)] {
      if (const auto vivos = oyentes.lock()) vivos->erase(id);
    });
  }

  // In the order they subscribed. A listener may subscribe or leave meanwhile: one
  // that left before its turn is not called.
  void avisa(Args... args) const {
    std::vector<int> ids;
    for (const auto& [id, oyente] : *oyentes_) ids.push_back(id);
    for (int id : ids) {
      const auto it = oyentes_->find(id);
      if (it == oyentes_->end()) continue;
      const Oyente oyente = it->second;
      oyente(args...);
    }
  }

 private:
  using Oyentes = std::map<int, Oyente>;
  std::shared_ptr<Oyentes> oyentes_ = std::make_shared<Oyentes>();
  int siguiente_ = 0;
};

// A yes-or-no value that tells its listeners every time the program sets it, even
// to the value it already had: a second change is news as much as the first.
class BanderaVigilada {
 public:
  BanderaVigilada() = default;
  // Only the value is copied: the listeners belong to the object watched.
  BanderaVigilada(const BanderaVigilada& otra) : valor_(otra.valor_) {}
  BanderaVigilada& operator=(const BanderaVigilada& otra) { return *this = otra.valor_; }
  BanderaVigilada& operator=(bool valor) {
    valor_ = valor;
    alFijar.avisa(valor);
    return *this;
  }
  operator bool() const { return valor_; }  // NOLINT(google-explicit-constructor): read as the flag it replaces

  Aviso<bool> alFijar;

 private:
  bool valor_ = false;
};

}  // namespace comun

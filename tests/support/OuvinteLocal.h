#pragma once
#include <QtCore/QList>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback listener that never answers: whatever connects to it is counted, not served.
class OuvinteLocal {
public:
    OuvinteLocal()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        porta_ = ntohs(a.sin_port);
    }
    ~OuvinteLocal()
    {
        for (int c : aceitos_) ::close(c);
        if (fd_ >= 0) ::close(fd_);
    }
    int Porta() const { return porta_; }
    // The connections made to it so far (the kernel completes them without an accept).
    int Conexoes()
    {
        for (int c; (c = ::accept(fd_, nullptr, nullptr)) >= 0;) aceitos_ << c;
        return int(aceitos_.size());
    }

private:
    int fd_ = -1;
    int porta_ = 0;
    QList<int> aceitos_;
};

/*
 * Builds a key and certificate with OpenSSL, then runs an httplib TLS server with them on its own
 * thread. The constructor returns once the server is running, so the port and URL can be used at
 * once. The destructor stops the server and joins the thread before freeing the certificate and
 * key.
 */
#pragma once

// A TLS server on 127.0.0.1 with a freshly made self-signed certificate: a peer nothing vouches for,
// unless a client is given its certificate (CertificatePem) to trust. Routes are added by `routes`
// before it listens; "/secret" answers "data".

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace TestSupport {

class SelfSignedServer {
 public:
  explicit SelfSignedServer(const std::function<void(httplib::SSLServer&)>& routes = nullptr) {
    _key = EVP_EC_gen("P-256");
    _cert = X509_new();
    // The field counts from zero, so 2 means X.509 v3, which extensions need.
    X509_set_version(_cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(_cert), 1);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(_cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(_cert), 3600);
    X509_set_pubkey(_cert, _key);
    X509_NAME* name = X509_get_subject_name(_cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject makes the certificate self-issued.
    X509_set_issuer_name(_cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, _cert, _cert, nullptr, nullptr, 0);
    // Clients match an IP address against this extension, not the common name.
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
      X509_add_ext(_cert, san, -1);
      X509_EXTENSION_free(san);
    }
    // Signed last, because the signature covers everything set above.
    X509_sign(_cert, _key, EVP_sha256());
    _server = std::make_unique<httplib::SSLServer>(_cert, _key);
    _server->Get("/secret",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("data", "text/plain"); });
    if (routes) routes(*_server);
    // Bound before the thread starts, so the port is already known.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
  }
  ~SelfSignedServer() {
    _server->stop();
    _thread.join();
    X509_free(_cert);
    EVP_PKEY_free(_key);
  }
  int Port() const { return _port; }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }
  std::string CertificatePem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, _cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data belongs to the BIO and has no terminator, so it is copied by length before the
    // free.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
  }

 private:
  EVP_PKEY* _key = nullptr;
  X509* _cert = nullptr;
  std::unique_ptr<httplib::SSLServer> _server;
  std::thread _thread;
  int _port = 0;
};

}  // namespace TestSupport

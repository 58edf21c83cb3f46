#pragma once
// TF_eDocSetaChaveNFSe: "Informe Chave NFSe". When the city hall accepted an NFS-e but
// the manager recorded its RPS as rejected, the user types the note's verification key
// from the city hall's site; OK writes it, the note number and today's date into the
// manager server's own NFS-e table and marks the RPS as sent, through the database
// "EdocNFSe" set up from the settings (driver, server, user, password kept as a secret,
// protocol suffix).
#include "framework/bases/C_Filter.h"
#include <memory>

class TEdit;
class TDatabase;

class TF_eDocSetaChaveNFSe : public TFilter {
    NF_CLASS(TF_eDocSetaChaveNFSe, TFilter)
public:
    explicit TF_eDocSetaChaveNFSe(TComponent* owner = nullptr);
    ~TF_eDocSetaChaveNFSe() override;

    void B_OKClick(TObject* Sender) override;
    // The manager's database: the one named "EdocNFSe" when it exists, else one made from
    // the settings.
    TDatabase& Database1();

    TEdit* edChave;
    TEdit* edNFSe;
    TLabel* lblExplicacao;

private:
    std::unique_ptr<TDatabase> database_;
};

/*
 * Holds the PIX key rules as functions of the chosen key-type index and the text: the length
 * limit, the filter on each key press and the check on leaving the field. They keep no state and
 * return what the window should do or show.
 */
#include "finance/payables/RegrasChavePixModalidade.h"

int LimiteChavePixModalidade(int item)
{
    switch (item) {
    case 0: return 14;
    case 1: return 77;
    case 2: return 14;
    // An unchosen type (-1) lands here too.
    default: return 40;
    }
}

TTeclaChavePixModalidade TeclaChavePixModalidade(int item, const QString& texto, QChar tecla)
{
    TTeclaChavePixModalidade r;
    r.Texto = texto;
    const bool backspace = tecla == QChar(8);
    // Telephone and CPF/CNPJ keys take digits only.
    if ((item == 0 || item == 2) && !(tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')) && !backspace) r.Descarta = true;
    // A telephone key begins with Brazil's prefix.
    if (item == 0 && texto.size() == 1 && texto.at(0).isDigit()) {
        // With "1" in the field and 9 pressed, Texto becomes "+551"; the caret has to go to the
        // end so that the 9 lands after it, giving "+5519".
        r.Texto = QStringLiteral("+55") + texto;
        r.CursorNoFim = true;
    }
    return r;
}

QString ConfereChavePixSaidaModalidade(int item, const QString& chave)
{
    const QString limpa = chave.trimmed();
    if (item == 1 && !limpa.isEmpty() && !chave.contains(QLatin1Char('@')))
        return QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\rFavor verificar.");
    // Only the trimmed length is checked; a blank key passes.
    if (item == 2 && !limpa.isEmpty() && limpa.size() != 14 && limpa.size() != 11)
        return QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\rFavor verificar.");
    return QString();
}

const std::vector<TChavePixModalidade>& ChavesPixModalidade()
{
    static const std::vector<TChavePixModalidade> c = {{"cxTipoChave", "memoChave", true},
                                                       {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
                                                       {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false},
                                                       {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false}};
    return c;
}

// With the group enabled, items 0 to 3 lock the account; ConfereBanrisulPixModalidade demands a
// key for the same items.
bool ContaBanrisulLivreModalidade(bool grupoHabilitado, int item) { return !grupoHabilitado || item == 4 || item < 0; }

const std::vector<const char*>& ContaBanrisulPixModalidade()
{
    static const std::vector<const char*> c = {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                                               "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"};
    return c;
}

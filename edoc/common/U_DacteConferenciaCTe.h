#pragma once
// The CT-e conference reports of both e-document screens: the DACTE for checking of CT-e
// not yet authorised (CLAUSULA_IN key 5) and the manual freight receipt (key 25), over one
// query whose `manual` parameter picks the key. The screen that holds it gives its page
// counter, which the preview resets and every CT-e header increments.
class TComponent;
class TQuery;
class TppReport;
class TRpImage;
class TRpLabel;
class TRpDBText;

class TDacteConferenciaCTe {
public:
    TDacteConferenciaCTe(TComponent* dono, int& contadorPaginaDacte);
    TDacteConferenciaCTe(const TDacteConferenciaCTe&) = delete;
    TDacteConferenciaCTe& operator=(const TDacteConferenciaCTe&) = delete;

    // Reopens the conference query for the key (5, or 25 when manual) and resets the page
    // counter; false when no CT-e stands under it.
    bool AbreConferencia(bool manual);
    TppReport* Relatorio(bool manual) const { return manual ? ppRCT : DacteConferencia; }

    TQuery* Q_DacteConferencia = nullptr;
    TQuery* Q_DocDacte = nullptr;
    TQuery* Q_ServicoDacte = nullptr;
    TQuery* Q_DacteTransportador = nullptr;
    TppReport* DacteConferencia = nullptr;
    TppReport* ppRCT = nullptr;
    TRpImage* ppImageDacte = nullptr;
    TRpLabel* ppLabelPagina = nullptr;
    TRpDBText* ppDBDocumentoDescricao = nullptr;
    TRpDBText* ppDBcpfEmitente = nullptr;
    TRpDBText* ppDBChave = nullptr;

private:
    TppReport* MontaRelatorioDacte(bool manual);
    TComponent* dono_;
    int& contadorPaginaDacte;
};

inherited F__Faturamento_Detalhe_RomaneioPagamentoFrete: TF_Faturamento_Detalhe_RomaneioPagamentoFrete
  Caption = 'Detalhes Pagamento de Frete'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Width = 640
  Height = 540
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  object lbledtResponsavel: TLabel
    Left = 8
    Top = 56
    Width = 100
    Height = 16
    Caption = 'Responsável Pagamento'
  end
  object edtResponsavel: TDBEdit
    Left = 8
    Top = 74
    Width = 100
    Height = 21
    DataField = 'ID_RESPONSAVEL_PAGAMENTO'
  end
  object btnResponsavel: TSpeedButton
    Left = 112
    Top = 74
    Width = 22
    Height = 21
    Caption = '...'
  end
  object txtFantasia: TDBText
    Left = 140
    Top = 78
    Width = 300
    Height = 16
    DataField = 'FANTASIA'
  end
  object lblcmbTipoPagamento: TLabel
    Left = 8
    Top = 100
    Width = 200
    Height = 16
    Caption = 'Tipo do Pagamento'
  end
  object cmbTipoPagamento: TDBLookupComboBox
    Left = 8
    Top = 118
    Width = 200
    Height = 21
  end
  object lbledtValorTotalFrete: TLabel
    Left = 220
    Top = 100
    Width = 130
    Height = 16
    Caption = 'Valor Total do Frete'
  end
  object edtValorTotalFrete: TDBEdit
    Left = 220
    Top = 118
    Width = 130
    Height = 21
    DataField = 'VALOR_TOTAL_FRETE'
  end
  object lbledtCnpjIpef: TLabel
    Left = 8
    Top = 144
    Width = 160
    Height = 16
    Caption = 'CNPJ da IPEF'
  end
  object edtCnpjIpef: TDBEdit
    Left = 8
    Top = 162
    Width = 160
    Height = 21
    DataField = 'CNPJ_EPEF'
  end
  object lbledtBanco: TLabel
    Left = 180
    Top = 144
    Width = 70
    Height = 16
    Caption = 'Banco'
  end
  object edtBanco: TDBEdit
    Left = 180
    Top = 162
    Width = 70
    Height = 21
    DataField = 'CODIGO_BANCO'
  end
  object btnBanco: TSpeedButton
    Left = 254
    Top = 162
    Width = 22
    Height = 21
    Caption = '...'
  end
  object txtNomeBanco: TDBText
    Left = 280
    Top = 166
    Width = 200
    Height = 16
    DataField = 'NOME_BANCO'
  end
  object lbledtAgencia: TLabel
    Left = 8
    Top = 188
    Width = 80
    Height = 16
    Caption = 'Agencia'
  end
  object edtAgencia: TDBEdit
    Left = 8
    Top = 206
    Width = 80
    Height = 21
    DataField = 'AGENCIA'
  end
  object lbledtDigito: TLabel
    Left = 96
    Top = 188
    Width = 40
    Height = 16
    Caption = 'Digito'
  end
  object edtDigito: TDBEdit
    Left = 96
    Top = 206
    Width = 40
    Height = 21
    DataField = 'DIGITO_AGENCIA'
  end
  object lbledtChavePix: TLabel
    Left = 144
    Top = 188
    Width = 300
    Height = 16
    Caption = 'Chave PIX'
  end
  object edtChavePix: TDBEdit
    Left = 144
    Top = 206
    Width = 300
    Height = 21
    DataField = 'CHAVE_PIX'
    MaxLength = 60
  end
  object lbledtValorContrato: TLabel
    Left = 8
    Top = 232
    Width = 120
    Height = 16
    Caption = 'Valor Contrato'
  end
  object edtValorContrato: TDBEdit
    Left = 8
    Top = 250
    Width = 120
    Height = 21
    DataField = 'VALOR_CONTRATO'
  end
  object lbledtValorAdiantamento: TLabel
    Left = 136
    Top = 232
    Width = 120
    Height = 16
    Caption = 'Valor Adiantamento'
  end
  object edtValorAdiantamento: TDBEdit
    Left = 136
    Top = 250
    Width = 120
    Height = 21
    DataField = 'VALOR_ADIANTAMENTO'
  end
  object chkAltoDesempenho: TDBCheckBox
    Left = 8
    Top = 278
    Width = 300
    Height = 17
    Caption = 'Operação de Transporte de Alto Desempenho'
    DataField = 'TRANSPORTE_ALTO_DESEMPENHO'
  end
  object chkPermiteAntecipar: TDBCheckBox
    Left = 316
    Top = 278
    Width = 260
    Height = 17
    Caption = 'Permite antecipar o Adiantamento'
    DataField = 'PERMITE_ANTECIPAR_ADIANTAMENTO'
  end
  object lblcmbAntecipacao: TLabel
    Left = 264
    Top = 232
    Width = 300
    Height = 16
    Caption = 'Antecipação Parcela'
  end
  object cmbAntecipacao: TDBLookupComboBox
    Left = 264
    Top = 250
    Width = 300
    Height = 21
  end
  object pgcPagamento: TPageControl
    Left = 0
    Top = 304
    Width = 620
    Height = 180
    object TabComponentes: TTabSheet
      Caption = 'Componentes do Pagamento do Frete'
      object btnAddComponente: TSpeedButton
        Left = 4
        Top = 4
        Width = 80
        Height = 22
        Caption = 'Adiciona'
      end
      object btnModComponente: TSpeedButton
        Left = 88
        Top = 4
        Width = 80
        Height = 22
        Caption = 'Altera'
      end
      object btnExcComponente: TSpeedButton
        Left = 172
        Top = 4
        Width = 80
        Height = 22
        Caption = 'Exclui'
      end
      object grdComponentes: TcxGrid
        Left = 0
        Top = 30
        Width = 600
        Height = 120
        object viewComponentes: TcxGridDBTableView
          OptionsData.Editing = False
          object viewComponentesDESC_TIPO_COMPONENTE: TcxGridDBColumn
            Caption = 'Tipo'
            DataBinding.FieldName = 'DESC_TIPO_COMPONENTE'
            Width = 150
          end
          object viewComponentesVALOR_COMPONENTE: TcxGridDBColumn
            Caption = 'Valor'
            DataBinding.FieldName = 'VALOR_COMPONENTE'
            Width = 150
          end
        end
        object grdComponentesLevel1: TcxGridLevel
          GridView = viewComponentes
        end
      end
    end
    object TabPrazo: TTabSheet
      Caption = 'Informações do Pagamento a Prazo'
      object btnAddParcela: TSpeedButton
        Left = 4
        Top = 4
        Width = 80
        Height = 22
        Caption = 'Adiciona'
      end
      object btnModParcela: TSpeedButton
        Left = 88
        Top = 4
        Width = 80
        Height = 22
        Caption = 'Altera'
      end
      object btnExcParcela: TSpeedButton
        Left = 172
        Top = 4
        Width = 80
        Height = 22
        Caption = 'Exclui'
      end
      object grdPrazo: TcxGrid
        Left = 0
        Top = 30
        Width = 600
        Height = 120
        object viewPrazo: TcxGridDBTableView
          OptionsData.Editing = False
          object viewPrazoDATA_VENCIMENTO: TcxGridDBColumn
            Caption = 'Data Vencimento'
            DataBinding.FieldName = 'DATA_VENCIMENTO'
            Width = 150
          end
          object viewPrazoVALOR_PARCELA: TcxGridDBColumn
            Caption = 'Valor Parcela'
            DataBinding.FieldName = 'VALOR_PARCELA'
            Width = 150
          end
        end
        object grdPrazoLevel1: TcxGridLevel
          GridView = viewPrazo
        end
      end
    end
  end
end

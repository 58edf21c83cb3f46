inherited F_Faturamento_Detalhe_Romaneio_Frete: TF_Faturamento_Detalhe_Romaneio_Frete
  Caption = 'Valor Frete'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Left = 0
  Top = 0
  Width = 440
  Height = 330
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  object lblRomaneio: TLabel
    Left = 12
    Top = 56
    Width = 90
    Height = 16
    Caption = 'Romaneio'
  end
  object txtRomaneio: TDBText
    Left = 12
    Top = 74
    Width = 90
    Height = 16
    DataField = 'SEQUENCIAL_ROMANEIO'
  end
  object lblValorFreteTabela: TLabel
    Left = 110
    Top = 56
    Width = 140
    Height = 16
    Caption = 'Valor Frete (KG)'
    FocusControl = edtValorFreteTabela
  end
  object edtValorFreteTabela: TDBEdit
    Left = 110
    Top = 74
    Width = 140
    Height = 21
    DataField = 'VALOR_FRETE_TABELA'
  end
  object lblValorDescarga: TLabel
    Left = 260
    Top = 56
    Width = 140
    Height = 16
    Caption = 'Valor Descarga'
    FocusControl = edtValorDescarga
  end
  object edtValorDescarga: TDBEdit
    Left = 260
    Top = 74
    Width = 140
    Height = 21
    DataField = 'VALOR_DESCARGA'
  end
  object lblValorPedagio: TLabel
    Left = 12
    Top = 100
    Width = 130
    Height = 16
    Caption = 'Valor Pedágio'
    FocusControl = edtValorPedagio
  end
  object edtValorPedagio: TDBEdit
    Left = 12
    Top = 118
    Width = 130
    Height = 21
    DataField = 'VALOR_PEDAGIO'
  end
  object lblValorSeguro: TLabel
    Left = 150
    Top = 100
    Width = 130
    Height = 16
    Caption = 'Valor Seguro'
    FocusControl = edtValorSeguro
  end
  object edtValorSeguro: TDBEdit
    Left = 150
    Top = 118
    Width = 130
    Height = 21
    DataField = 'VALOR_SEGURO'
  end
  object lblDespesaAdicional: TLabel
    Left = 288
    Top = 100
    Width = 130
    Height = 16
    Caption = 'Despesa Adicional'
    FocusControl = edtDespesaAdicional
  end
  object edtDespesaAdicional: TDBEdit
    Left = 288
    Top = 118
    Width = 130
    Height = 21
    DataField = 'DESPESA_ADICIONAL_FRETE'
  end
  object lblJustificativa: TLabel
    Left = 12
    Top = 146
    Width = 200
    Height = 16
    Caption = 'Justificativa'
    FocusControl = mmJustificativa
  end
  object mmJustificativa: TDBMemo
    Left = 12
    Top = 164
    Width = 406
    Height = 80
    DataField = 'JUSTIFICATIVA_ALTERACAO_FRETE'
  end
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
    end
  end
end

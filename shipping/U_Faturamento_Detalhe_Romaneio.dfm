inherited F_Faturamento_Detalhe_Romaneio: TF_Faturamento_Detalhe_Romaneio
  Caption = 'Romaneio'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Left = 0
  Top = 0
  Width = 640
  Height = 490
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
    end
  end
  object gbRomaneio: TGroupBox
    Left = 8
    Top = 56
    Width = 620
    Height = 130
    Caption = 'Romaneio'
    object lblRomaneio: TLabel
      Left = 12
      Top = 20
      Width = 90
      Height = 16
      Caption = 'Romaneio'
    end
    object txtRomaneio: TDBText
      Left = 12
      Top = 38
      Width = 90
      Height = 16
      DataField = 'SEQUENCIAL_ROMANEIO'
    end
    object Label1: TLabel
      Left = 110
      Top = 20
      Width = 140
      Height = 16
      Caption = 'Lacre'
      FocusControl = DBEdit6
    end
    object DBEdit6: TDBEdit
      Left = 110
      Top = 38
      Width = 140
      Height = 21
      DataField = 'NUMERO_LACRE'
    end
    object Label2: TLabel
      Left = 258
      Top = 20
      Width = 90
      Height = 16
      Caption = 'Qtde. Ganchos'
      FocusControl = edtQuantidadeGancho
    end
    object edtQuantidadeGancho: TDBEdit
      Left = 258
      Top = 38
      Width = 90
      Height = 21
      DataField = 'QUANTIDADE_GANCHO'
    end
    object Label3: TLabel
      Left = 356
      Top = 20
      Width = 90
      Height = 16
      Caption = 'Qtde. Pallets'
      FocusControl = edtQuantidadePallet
    end
    object edtQuantidadePallet: TDBEdit
      Left = 356
      Top = 38
      Width = 90
      Height = 21
      DataField = 'QUANTIDADE_PALLET'
    end
    object Label4: TLabel
      Left = 12
      Top = 70
      Width = 90
      Height = 16
      Caption = 'Pesagem'
      FocusControl = edtPesagem
    end
    object edtPesagem: TDBEdit
      Left = 12
      Top = 88
      Width = 90
      Height = 21
      DataField = 'ID_PESAGEM'
    end
    object txtPesagem: TDBText
      Left = 110
      Top = 90
      Width = 200
      Height = 16
      DataField = 'DESCRICAO_PESAGEM'
    end
    object Label5: TLabel
      Left = 320
      Top = 70
      Width = 90
      Height = 16
      Caption = 'Setor Entrega'
      FocusControl = edtSetorEntrega
    end
    object edtSetorEntrega: TDBEdit
      Left = 320
      Top = 88
      Width = 90
      Height = 21
      DataField = 'CODIGO_SETOR_ENTREGA'
    end
    object txtSetorEntrega: TDBText
      Left = 418
      Top = 90
      Width = 190
      Height = 16
      DataField = 'DESCRICAO_SETOR_ENTREGA'
    end
  end
  object gbTransporte: TGroupBox
    Left = 8
    Top = 192
    Width = 620
    Height = 196
    Caption = 'Transporte'
    object Label6: TLabel
      Left = 12
      Top = 20
      Width = 90
      Height = 16
      Caption = 'Transportadora'
      FocusControl = edtTransportadora
    end
    object edtTransportadora: TDBEdit
      Left = 12
      Top = 38
      Width = 90
      Height = 21
      DataField = 'SEQUENCIAL_TRANSPORTADORA'
    end
    object txtTransportadora: TDBText
      Left = 110
      Top = 40
      Width = 300
      Height = 16
      DataField = 'RAZAO_SOCIAL'
    end
    object Label7: TLabel
      Left = 12
      Top = 62
      Width = 90
      Height = 16
      Caption = 'Veículo'
      FocusControl = edtVeiculo
    end
    object edtVeiculo: TDBEdit
      Left = 12
      Top = 80
      Width = 90
      Height = 21
      DataField = 'CODIGO_VEICULO'
    end
    object txtVeiculo: TDBText
      Left = 110
      Top = 82
      Width = 300
      Height = 16
      DataField = 'VEICULO_DESCRICAO'
    end
    object Label8: TLabel
      Left = 12
      Top = 104
      Width = 90
      Height = 16
      Caption = 'Motorista'
      FocusControl = edtMotorista
    end
    object edtMotorista: TDBEdit
      Left = 12
      Top = 122
      Width = 90
      Height = 21
      DataField = 'CODIGO_MOTORISTA'
    end
    object txtMotorista: TDBText
      Left = 110
      Top = 124
      Width = 190
      Height = 16
      DataField = 'MOTORISTA_NOME'
    end
    object Label9: TLabel
      Left = 310
      Top = 104
      Width = 90
      Height = 16
      Caption = 'Entregador 1'
      FocusControl = edtEntregador
    end
    object edtEntregador: TDBEdit
      Left = 310
      Top = 122
      Width = 90
      Height = 21
      DataField = 'CODIGO_ENTREGADOR'
    end
    object txtEntregador: TDBText
      Left = 408
      Top = 124
      Width = 200
      Height = 16
      DataField = 'ENTREGADOR_NOME'
    end
    object Label10: TLabel
      Left = 310
      Top = 146
      Width = 90
      Height = 16
      Caption = 'Entregador 2'
      FocusControl = edtEntregador2
    end
    object edtEntregador2: TDBEdit
      Left = 310
      Top = 164
      Width = 90
      Height = 21
      DataField = 'CODIGO_ENTREGADOR2'
    end
    object txtEntregador2: TDBText
      Left = 408
      Top = 166
      Width = 200
      Height = 16
      DataField = 'ENTREGADOR_NOME2'
    end
    object Label11: TLabel
      Left = 420
      Top = 20
      Width = 90
      Height = 16
      Caption = 'Pedido CT-e'
      FocusControl = edtPedidoCTe
    end
    object edtPedidoCTe: TDBEdit
      Left = 420
      Top = 38
      Width = 90
      Height = 21
      DataField = 'ID_CTE_PEDIDO'
    end
    object Label12: TLabel
      Left = 518
      Top = 20
      Width = 90
      Height = 16
      Caption = 'Tipo Operação'
      FocusControl = edtTipoOperacao
    end
    object edtTipoOperacao: TDBEdit
      Left = 518
      Top = 38
      Width = 90
      Height = 21
      DataField = 'ID_TIPO_OPERACAO_TRANSP'
    end
  end
  object gbFrete: TGroupBox
    Left = 8
    Top = 394
    Width = 620
    Height = 76
    Caption = 'Frete'
    object Label13: TLabel
      Left = 12
      Top = 20
      Width = 110
      Height = 16
      Caption = 'Valor Frete'
      FocusControl = edtValorFrete
    end
    object edtValorFrete: TDBEdit
      Left = 12
      Top = 38
      Width = 110
      Height = 21
      DataField = 'VALOR_FRETE'
      ReadOnly = True
      TabStop = False
    end
    object Label14: TLabel
      Left = 130
      Top = 20
      Width = 340
      Height = 16
      Caption = 'Justificativa'
      FocusControl = edtJustificativa
    end
    object edtJustificativa: TDBEdit
      Left = 130
      Top = 38
      Width = 340
      Height = 21
      DataField = 'JUSTIFICATIVA_ALTERACAO_FRETE'
      ReadOnly = True
      TabStop = False
    end
    object b_AlterarFrete: TcxButton
      Left = 480
      Top = 36
      Width = 128
      Height = 25
      Caption = 'Alterar &Frete'
      Hint = 'Alterar o valor do frete do romaneio'
    end
  end
end
